#include "platform/db/value_conversion.h"

#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/db/sqlite_errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zelvik::db::detail {

namespace {

// A number from a text by the locale's rules, or from a number as it is.
double numberFrom(const Value& value, const ColumnInfo& column) {
    if (value.kind() != Value::Kind::Text) {
        return value.numberOrZero();
    }
    try {
        return CDbl(value.text());
    } catch (const NumberedError& failure) {
        if (failure.number() == error::Overflow) {
            throw;
        }
        raise(error::ConversionError,
              QStringLiteral("Data type conversion error: '%1' for column %2").arg(value.text(), column.name));
    }
}

[[noreturn]] void overflow(const ColumnInfo& column, double number) {
    raise(error::Overflow, QStringLiteral("Overflow: %1 for column %2").arg(number).arg(column.name));
}

Value wholeNumber(const Value& value, const ColumnInfo& column, double low, double high) {
    if (value.kind() == Value::Kind::Integer) {
        const auto number = static_cast<double>(value.integer());
        if (number < low || number > high) {
            overflow(column, number);
        }
        return value;
    }
    const double rounded = std::nearbyint(numberFrom(value, column));  // half to even
    if (!(rounded >= low && rounded <= high)) {
        overflow(column, rounded);
    }
    return Value(static_cast<std::int64_t>(rounded));
}

Value singleNumber(const Value& value, const ColumnInfo& column) {
    const double number = numberFrom(value, column);
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        overflow(column, number);
    }
    return Value(static_cast<float>(number));
}

Value text(const Value& value, const ColumnInfo& column) {
    const QString text = value.toText();
    if (column.type == FieldType::Text && text.size() > column.size) {
        raise(error::FieldTooSmall, QStringLiteral("The field %1 is too small to accept %2 characters")
                                        .arg(column.name)
                                        .arg(text.size()));
    }
    return Value(text);
}

}  // namespace

Value convertForColumn(const Value& value, const ColumnInfo& column) {
    if (value.isNull()) {
        return value;
    }
    switch (column.type) {
    case FieldType::Integer:
        return wholeNumber(value, column, -32768.0, 32767.0);
    case FieldType::Long:
        return wholeNumber(value, column, -2147483648.0, 2147483647.0);
    case FieldType::Single:
        return singleNumber(value, column);
    case FieldType::Double: {
        const double number = numberFrom(value, column);
        if (!std::isfinite(number)) {
            overflow(column, number);
        }
        return Value(number);
    }
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    return text(value, column);
}

}  // namespace zelvik::db::detail
