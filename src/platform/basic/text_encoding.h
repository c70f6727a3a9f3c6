#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvik {

// Text files are UTF-8; a file that is not valid UTF-8 comes from an older
// Windows installation and is read as Windows-1252. A UTF-8 byte order mark is dropped.
QString decodeTextFile(const QByteArray& bytes);

// Windows-1252 bytes as text (the five unassigned bytes keep their code).
QString fromWindows1252(const QByteArray& bytes);

// Whether Windows-1252 has the character: the inverse of fromWindows1252.
bool inWindows1252(QChar character);
// Text as Windows-1252 bytes, one a character; nothing when a character has no byte.
std::optional<QByteArray> toWindows1252(const QString& text);

}  // namespace zelvik
