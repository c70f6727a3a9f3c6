#include "conductor_db/display_rules.h"

#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelvik::conductor_db {

namespace {

constexpr int kSignificantDigits = 15;

std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The non-negative number in units of 10^-decimals, rounded as its 15
// significant digits read in decimal, so that 1.2345 gives 1235 thousandths
// although its binary value lies a hair below.
std::int64_t roundedUnits(double magnitude, int decimals) {
    const std::int64_t scale = powerOfTen(decimals);
    if (magnitude >= 1e12) return std::llround(magnitude * static_cast<double>(scale));
    const int wholeDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const QString text = QString::number(magnitude, 'f', std::max(decimals + 1, kSignificantDigits - wholeDigits));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString fraction = text.mid(point + 1);
    std::int64_t units = text.left(point).toLongLong() * scale + fraction.left(decimals).toLongLong();
    if (fraction.at(decimals) >= QLatin1Char('5')) ++units;
    return units;
}

}  // namespace

bool isMissingValue(const QString& value) {
    return value.isEmpty() || Trim(value) == QLatin1String("0");
}

QString withDecimals(const QString& value, int fewest, int most) {
    const double number = CDbl(value);
    const std::int64_t units = roundedUnits(std::fabs(number), most);
    const std::int64_t scale = powerOfTen(most);
    QString decimals = QStringLiteral("%1").arg(units % scale, most, 10, QLatin1Char('0'));
    while (decimals.size() > fewest && decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    const QString sign = number < 0 && units != 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(units / scale) + currentNumberFormat().decimalSeparator + decimals;
}

QString withResistivityMask(const QString& value) { return withDecimals(value, 2, 3); }

}  // namespace zelvik::conductor_db
