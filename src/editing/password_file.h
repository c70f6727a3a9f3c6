#pragma once

#include <QByteArray>
#include <QString>

// The password file "open.dat" in the data folder: one record of 20 bytes,
// the password in Windows-1252, left-aligned and padded with blanks, as other
// installations read it. The password is stored as plain text.
namespace zelvik::editing {

// Stands for the stored password whenever the file cannot be read.
inline const QString kStandardPassword = QStringLiteral("tamp");
inline constexpr int kPasswordRecordLength = 20;

// Datenordner and the file's name.
QString passwordFilePath();

// Passwort_gespeichert := the stored password without surrounding blanks. A
// missing or empty file, or one that cannot be opened, is reported in the
// interface language and gives the standard password; with another language
// nothing is shown and Passwort_gespeichert stays. Never creates the file.
void passwort_einlesen();

// The password as record 1: cut or padded with blanks to 20 characters, one
// byte each. A character Windows-1252 lacks becomes "?".
QByteArray passwordRecord(const QString& password);

}  // namespace zelvik::editing
