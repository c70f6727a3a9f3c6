#include "core/sql_number.h"

#include <charconv>
#include <cmath>

namespace zelvik::core {

namespace {

// The digits after the point of a fraction 0 < f < 1, rounded to 7
// significant digits and without an exponent ("0.00001" gives "00001").
// Empty when the rounding reaches 1.
QString fractionDigits(float fraction) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(fraction), std::chars_format::scientific, 6).ptr;
    const QString text = QString::fromLatin1(buffer, end - buffer);  // d.dddddde-XX
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const int exponent = text.mid(e + 1).toInt();
    if (exponent >= 0) return QString();
    QString digits = text.left(1) + text.mid(2, e - 2);
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return QString(-exponent - 1, QLatin1Char('0')) + digits;
}

QString wholeNumber(float value) { return QString::number(double(value), 'f', 0); }

}  // namespace

// Works on the magnitude, so that a negative number keeps its sign also when
// its whole part is 0, and writes tiny fractions without an exponent.
QString Zahl_mit_Dezimalpunkt(float zahl) {
    const QString sign = zahl < 0 ? QStringLiteral("-") : QString();
    const float magnitude = std::fabs(zahl);
    float whole = std::trunc(magnitude);
    const float fraction = magnitude - whole;
    if (fraction == 0.0f) return whole == 0.0f ? QStringLiteral("0") : sign + wholeNumber(whole);
    const QString digits = fractionDigits(fraction);
    if (digits.isEmpty()) return sign + wholeNumber(whole + 1.0f);
    return sign + wholeNumber(whole) + QLatin1Char('.') + digits;
}

}  // namespace zelvik::core
