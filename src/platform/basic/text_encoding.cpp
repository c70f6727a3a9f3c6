#include "platform/basic/text_encoding.h"

#include <QList>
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

constexpr QChar byteOrderMark(0xFEFF);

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

std::optional<char> windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (windows1252High[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

QString withinWindows1252(const QString& text) {
    QString within;
    within.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        if (windows1252Byte(codePoint)) {
            within += QChar(static_cast<char16_t>(codePoint));
        } else {
            within += QLatin1Char('?');
        }
    }
    return within;
}

bool inWindows1252(QChar character) { return windows1252Byte(character.unicode()).has_value(); }

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        const std::optional<char> byte = windows1252Byte(codePoint);
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

DecodedTextFile readTextFile(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return {fromWindows1252(bytes), {TextFileForm::Encoding::Windows1252, false}};
    // The decoder may drop the mark itself; the bytes tell whether it was there.
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    return {text.startsWith(byteOrderMark) ? text.mid(1) : text, {TextFileForm::Encoding::Utf8, marked}};
}

QString decodeTextFile(const QByteArray& bytes) { return readTextFile(bytes).text; }

QByteArray encodeTextFile(const QString& text, const TextFileForm& form) {
    if (form.encoding == TextFileForm::Encoding::Windows1252) {
        if (const std::optional<QByteArray> bytes = toWindows1252(text)) return *bytes;
    }
    return (form.byteOrderMark ? QString(byteOrderMark) + text : text).toUtf8();
}

}  // namespace zelvik
