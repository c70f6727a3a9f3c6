#include "conductor_db/hand_over_record.h"

#include "platform/basic/conversions.h"

#include <QList>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace zelvik::conductor_db {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == codePoint) return static_cast<char>(0x80 + i);
    }
    return '?';
}

void putInt16(QByteArray& record, int offset, std::int16_t value) {
    qToLittleEndian(value, record.data() + offset);
}

void putSingle(QByteArray& record, int offset, float value) {
    qToLittleEndian(std::bit_cast<std::uint32_t>(value), record.data() + offset);
}

void putDouble(QByteArray& record, int offset, double value) {
    qToLittleEndian(std::bit_cast<std::uint64_t>(value), record.data() + offset);
}

void putNumber(QByteArray& record, const HandOverField& field, const QString& caption) {
    const QString trimmed = Trim(caption);
    const bool number = isHandOverNumber(trimmed);
    switch (field.rule) {
    case HandOverRule::Int16:
        putInt16(record, field.offset, number ? CInt(trimmed) : std::int16_t{0});
        break;
    case HandOverRule::Single:
        putSingle(record, field.offset, number ? CSng(trimmed) : 0.0f);
        break;
    case HandOverRule::DoubleOfSingle:
        putDouble(record, field.offset, number ? static_cast<double>(CSng(trimmed)) : 0.0);
        break;
    default:
        break;
    }
}

}  // namespace

QByteArray fixedAnsiText(const QString& text, int width) {
    QByteArray bytes;
    for (const char32_t codePoint : Trim(text).toUcs4()) {
        if (bytes.size() == width) break;
        bytes += windows1252Byte(codePoint);
    }
    return bytes.leftJustified(width, ' ');
}

bool isHandOverNumber(const QString& caption) {
    const QString trimmed = Trim(caption);
    return !trimmed.isEmpty() && IsNumeric(trimmed);
}

QByteArray einseilDatensatz(const CaptionReader& caption, std::int16_t leiterart, std::int16_t leiteroberflaeche) {
    QByteArray record(kEinseilDatensatzLength, '\0');
    for (const HandOverField& field : kEinseilDatensatz) {
        switch (field.rule) {
        case HandOverRule::Text: {
            const QByteArray bytes = fixedAnsiText(caption(field.label), field.width);
            std::memcpy(record.data() + field.offset, bytes.constData(), static_cast<std::size_t>(field.width));
            break;
        }
        case HandOverRule::Code:
            putSingle(record, field.offset,
                      static_cast<float>(field.code == CodeSource::Leiterart ? leiterart : leiteroberflaeche));
            break;
        case HandOverRule::Reserved:
            break;
        default:
            putNumber(record, field, caption(field.label));
            break;
        }
    }
    return record;
}

}  // namespace zelvik::conductor_db
