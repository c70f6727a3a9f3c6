#include "conductor_db/display_rules.h"

#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelvik::conductor_db {

namespace {

constexpr int kSignificantDigits = 15;

// Thousandths of a non-negative number, rounded as the number's 15 significant
// digits read in decimal, so that 1.2345 gives 1235 although its binary value
// lies a hair below.
std::int64_t roundedThousandths(double magnitude) {
    if (magnitude >= 1e12) return std::llround(magnitude * 1000.0);
    const int wholeDigits = magnitude < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const QString text = QString::number(magnitude, 'f', std::max(4, kSignificantDigits - wholeDigits));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString decimals = text.mid(point + 1);
    std::int64_t thousandths = text.left(point).toLongLong() * 1000 + decimals.left(3).toLongLong();
    if (decimals.at(3) >= QLatin1Char('5')) ++thousandths;
    return thousandths;
}

}  // namespace

bool isMissingValue(const QString& value) {
    return value.isEmpty() || Trim(value) == QLatin1String("0");
}

QString withResistivityMask(const QString& value) {
    const double number = CDbl(value);
    const std::int64_t thousandths = roundedThousandths(std::fabs(number));
    QString decimals = QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    if (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
    const QString sign = number < 0 && thousandths != 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(thousandths / 1000) + currentNumberFormat().decimalSeparator + decimals;
}

}  // namespace zelvik::conductor_db
