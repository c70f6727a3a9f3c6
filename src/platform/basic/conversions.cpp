#include "platform/basic/conversions.h"

#include "platform/basic/number_format.h"
#include "platform/basic/number_text.h"
#include "platform/basic/numbered_error.h"
#include "platform/basic/text_encoding.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <cfloat>
#include <limits>

namespace zelvik {

namespace {

[[noreturn]] void throwOverflow() {
    throw NumberedError(error_number::Overflow, QStringLiteral("Overflow"));
}

double numberFromText(const QString& text) {
    const auto normalized = detail::normalizedNumber(text);
    if (!normalized) {
        throw NumberedError(error_number::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    return detail::parseNormalized(*normalized);
}

// Nearest whole number, a half to the even neighbour, then the range check.
template <typename Integer>
Integer roundToInteger(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<Integer>::min()) &&
          rounded <= double(std::numeric_limits<Integer>::max()))) {
        throwOverflow();
    }
    return static_cast<Integer>(rounded);
}

// Up to `digits` significant digits in the shortest of plain and exponent form,
// the exponent written "E+07" / "E-05", the decimal separator of the locale.
QString significantText(double value, int digits) {
    if (value == 0.0) return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, digits);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), currentNumberFormat().decimalSeparator);
    return text;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

}  // namespace

std::int16_t CInt(const QString& text) { return roundToInteger<std::int16_t>(numberFromText(text)); }
std::int32_t CLng(const QString& text) { return roundToInteger<std::int32_t>(numberFromText(text)); }
std::int16_t CInt(double value) { return roundToInteger<std::int16_t>(value); }
std::int32_t CLng(double value) { return roundToInteger<std::int32_t>(value); }

float CSng(const QString& text) {
    const double value = numberFromText(text);
    if (std::fabs(value) > double(FLT_MAX)) throwOverflow();
    return static_cast<float>(value);
}

double CDbl(const QString& text) { return numberFromText(text); }

bool IsNumeric(const QString& text) { return detail::normalizedNumber(text).has_value(); }

QString singleToText(float value) { return significantText(value, 7); }
QString doubleToText(double value) { return significantText(value, 15); }
QString integerToText(std::int64_t value) { return QString::number(value); }

QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.mid(first, last - first);
}

namespace {
// Maps code point by code point, so that a letter without a single-letter
// counterpart (such as "ß") stays as it is and the length never changes.
template <typename Map>
QString mapCodePoints(const QString& text, Map map) {
    QString result;
    result.reserve(text.size());
    for (const uint codePoint : text.toUcs4()) {
        const char32_t mapped = map(codePoint);
        if (QChar::requiresSurrogates(mapped)) {
            result += QChar(QChar::highSurrogate(mapped));
            result += QChar(QChar::lowSurrogate(mapped));
        } else {
            result += QChar(char16_t(mapped));
        }
    }
    return result;
}
}  // namespace

// A character of the code page keeps its form where its capital lies outside
// it (µ, ƒ): upper-casing must not turn what a user typed into something the
// code page, and so every file written from it, cannot hold.
QString UCase(const QString& text) {
    return mapCodePoints(text, [](char32_t c) {
        const char32_t upper = QChar::toUpper(c);
        if (upper != c && windows1252Byte(c) && !windows1252Byte(upper)) return c;
        return upper;
    });
}

QString LCase(const QString& text) {
    return mapCodePoints(text, [](char32_t c) { return QChar::toLower(c); });
}

}  // namespace zelvik
