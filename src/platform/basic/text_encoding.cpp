#include "platform/basic/text_encoding.h"

#include <QStringDecoder>

#include <optional>

namespace zelvik {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> windows1252Byte(QChar character) {
    const char16_t code = character.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (int offset = 0; offset < 32; ++offset) {
        if (windows1252High[offset] == code) return static_cast<char>(0x80 + offset);
    }
    return std::nullopt;
}

}  // namespace

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code <= 0x9F) ? QChar(windows1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

bool inWindows1252(QChar character) { return windows1252Byte(character).has_value(); }

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const std::optional<char> byte = windows1252Byte(character);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

QString decodeTextFile(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return fromWindows1252(bytes);
    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
}

}  // namespace zelvik
