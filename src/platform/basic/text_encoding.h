#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvik {

// How a text file is written, so that it can be written back the same way.
struct TextFileForm {
    enum class Encoding { Utf8, Windows1252 };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
};

struct DecodedTextFile {
    QString text;
    TextFileForm form;
};

// Text files are UTF-8; a file that is not valid UTF-8 comes from an older
// Windows installation and is read as Windows-1252. A UTF-8 byte order mark is
// not part of the text; the form says it was there.
DecodedTextFile readTextFile(const QByteArray& bytes);
QString decodeTextFile(const QByteArray& bytes);

// The text in the file's form, so that lines read and written unchanged keep
// their bytes. Text that Windows-1252 cannot hold is written as UTF-8 instead,
// since a value must not be lost.
QByteArray encodeTextFile(const QString& text, const TextFileForm& form);

// Windows-1252 bytes as text (the five unassigned bytes keep their code).
QString fromWindows1252(const QByteArray& bytes);
// The Windows-1252 byte of a code point; none for a character it cannot hold.
std::optional<char> windows1252Byte(char32_t codePoint);
// Text as Windows-1252 bytes; none when a character cannot be held.
std::optional<QByteArray> toWindows1252(const QString& text);

// The text with each character Windows-1252 lacks replaced by "?".
QString withinWindows1252(const QString& text);

// Whether Windows-1252 has the character: the inverse of fromWindows1252.
bool inWindows1252(QChar character);

}  // namespace zelvik
