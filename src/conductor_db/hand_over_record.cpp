/*
 * Builds the fixed-length record from the captions of the display labels and two type codes.
 * einseilDatensatz walks the column table, whose rule, offset and size decide how and where each
 * field is written; columns without a hand-over place are skipped. The put functions write at the
 * offset they are given, so each place in the table must lie wholly within the record.
 */
#include "conductor_db/hand_over_record.h"

#include "platform/basic/conversions.h"
#include "platform/basic/text_encoding.h"

#include <QList>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace zelvik::conductor_db {

namespace {

void putInt16(QByteArray& record, int offset, std::int16_t value) {
    qToLittleEndian(value, record.data() + offset);
}

void putSingle(QByteArray& record, int offset, float value) {
    qToLittleEndian(std::bit_cast<std::uint32_t>(value), record.data() + offset);
}

void putDouble(QByteArray& record, int offset, double value) {
    qToLittleEndian(std::bit_cast<std::uint64_t>(value), record.data() + offset);
}

// A caption that is empty or no number is stored as zero.
void putNumber(QByteArray& record, const columns::HandOverPlace& field, const QString& caption) {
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
        // Goes through single first, so the double holds the rounded value: 0.1 is stored as
        // 0.10000000149011612.
        putDouble(record, field.offset, number ? static_cast<double>(CSng(trimmed)) : 0.0);
        break;
    default:
        break;
    }
}

}  // namespace

QByteArray fixedAnsiText(const QString& text, int width) {
    const QByteArray bytes = toWindows1252(withinWindows1252(Trim(text))).value_or(QByteArray());
    // Windows-1252 has one byte per character, so the cut splits none. The caller copies exactly
    // `width` bytes: "Al" at width 4 becomes "Al" and two blanks.
    return bytes.left(width).leftJustified(width, ' ');
}

bool isHandOverNumber(const QString& caption) {
    const QString trimmed = Trim(caption);
    return !trimmed.isEmpty() && IsNumeric(trimmed);
}

QByteArray einseilDatensatz(const CaptionReader& caption, std::int16_t leiterart, std::int16_t leiteroberflaeche) {
    QByteArray record(kEinseilDatensatzLength, '\0');
    for (const columns::Column& column : columns::kColumns) {
        const columns::HandOverPlace& field = column.handOver;
        switch (field.rule) {
        case HandOverRule::Text: {
            const QByteArray bytes = fixedAnsiText(caption(column.controls.displayLabel), column.size);
            std::memcpy(record.data() + field.offset, bytes.constData(), static_cast<std::size_t>(column.size));
            break;
        }
        case HandOverRule::Code:
            // The codes come from the parameters, not from a caption, and are stored as four-byte
            // singles.
            putSingle(record, field.offset,
                      static_cast<float>(column.id == columns::Id::conductor_type ? leiterart : leiteroberflaeche));
            break;
        case HandOverRule::None:
            break;
        default:
            putNumber(record, field, caption(column.controls.displayLabel));
            break;
        }
    }
    return record;
}

}  // namespace zelvik::conductor_db
