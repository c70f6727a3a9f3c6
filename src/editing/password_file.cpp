#include "editing/password_file.h"

#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/file_bytes.h"
#include "platform/basic/text_encoding.h"
#include "platform/dialogs/message_box.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zelvik::editing {

namespace {

// What the first line of the message names when the file cannot be read.
namespace read_error {
constexpr int FileNotFound = 53;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
}  // namespace read_error

constexpr const char* kGermanLines[] = {
    "Es wurde bisher kein eigenes Passwort vergeben !",
    "Geben Sie das im Benutzerhandbuch aufgeführte Standard-Passwort ein !",
    "Zur Sicherheit sollten Sie anschließend ein eigenes",
    "Passwort mit <Passwort ändern> vergeben",
};

constexpr const char* kEnglishLines[] = {
    "Until now there isn't entered an individual password. Es wurde bisher kein eigenes Passwort vergeben !",
    "Please enter the standard password, shown in the userbook",
    "and change it after for your own safety !",
};

struct RecordRead {
    int error = 0;
    QByteArray bytes;
};

// NUL bytes are padding as blanks are: other programs and damaged disks leave
// them. A record of nothing else holds no password, while 20 blanks are the
// empty password the password change writes.
bool onlyNulPadding(const QByteArray& bytes) {
    return bytes.contains('\0') && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0' || c == ' '; });
}

// A file of 1 to 19 bytes counts as those bytes followed by blanks.
RecordRead readRecord(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {read_error::FileNotFound, {}};
    if (info.isDir()) return {read_error::PathFileAccess, {}};
    // A pipe or device at the name is as unreadable as a file the user may not read.
    const PresentBytes present = readPlainFileStart(QFile::encodeName(path), kPasswordRecordLength);
    if (!present.bytes) return {read_error::PermissionDenied, {}};
    QByteArray bytes = *present.bytes;
    if (bytes.isEmpty() || onlyNulPadding(bytes)) return {read_error::FileNotFound, {}};
    return {0, bytes.replace('\0', ' ').leftJustified(kPasswordRecordLength, ' ')};
}

template <std::size_t N>
QString linesEndingInLfCr(const char* const (&lines)[N]) {
    QString text;
    for (const char* line : lines) text += QString::fromUtf8(line) + QStringLiteral("\n\r");
    return text;
}

void reportUnreadableFile(int error) {
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    s.Meldungstext = QStringLiteral("Error ") + QString::number(error) +
                     QStringLiteral(" in Modul_01.passwort_einlesen \r\n") +
                     (language == 1 ? linesEndingInLfCr(kGermanLines) : linesEndingInLfCr(kEnglishLines));
    dialogs::MsgBox(s.Meldungstext);
    s.Passwort_gespeichert = kStandardPassword;
}

}  // namespace

QString passwordFilePath() { return core::state().Datenordner + QStringLiteral("/open.dat"); }

void passwort_einlesen() {
    core::ProgramState& s = core::state();
    s.Passwortdatei_pfad = passwordFilePath();
    const RecordRead read = readRecord(s.Passwortdatei_pfad);
    if (read.error != 0) return reportUnreadableFile(read.error);
    s.Passwortsatz = decodeTextFile(read.bytes);
    s.Passwort_gespeichert = Trim(s.Passwortsatz);
}

QByteArray passwordRecord(const QString& password) {
    QString record = password.left(kPasswordRecordLength).leftJustified(kPasswordRecordLength, QLatin1Char(' '));
    for (QChar& character : record) {
        if (!inWindows1252(character)) character = QLatin1Char('?');
    }
    return toWindows1252(record).value_or(QByteArray());
}

}  // namespace zelvik::editing
