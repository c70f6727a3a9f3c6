#include "platform/basic/number_mask.h"

#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zelvik {

namespace {

struct MaskPlaces {
    qsizetype minWholeDigits = 0;
    qsizetype minDecimals = 0;
    qsizetype maxDecimals = 0;
    bool hasPoint = false;
};

MaskPlaces placesOf(const QString& mask) {
    MaskPlaces places;
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    const QString decimals = point < 0 ? QString() : mask.mid(point + 1);
    const qsizetype firstZero = whole.indexOf(QLatin1Char('0'));
    places.minWholeDigits = firstZero < 0 ? 0 : whole.size() - firstZero;
    places.maxDecimals = decimals.size();
    places.minDecimals = decimals.lastIndexOf(QLatin1Char('0')) + 1;
    places.hasPoint = point >= 0;
    return places;
}

// The number's digits in plain decimal form, without sign.
struct Digits {
    std::string whole;
    std::string decimals;
};

// Adds one unit of the last decimal place (of the last whole digit when there are none).
void roundUp(Digits& digits) {
    for (auto place = digits.decimals.rbegin(); place != digits.decimals.rend(); ++place) {
        if (*place != '9') {
            ++*place;
            return;
        }
        *place = '0';
    }
    for (auto place = digits.whole.rbegin(); place != digits.whole.rend(); ++place) {
        if (*place != '9') {
            ++*place;
            return;
        }
        *place = '0';
    }
    digits.whole.insert(digits.whole.begin(), '1');
}

void roundTo(Digits& digits, qsizetype places) {
    const auto kept = static_cast<std::size_t>(places);
    if (digits.decimals.size() <= kept) return;
    const bool upwards = digits.decimals[kept] >= '5';
    digits.decimals.resize(kept);
    if (upwards) roundUp(digits);
}

bool allZero(const Digits& digits) {
    return digits.whole.find_first_not_of('0') == std::string::npos &&
           digits.decimals.find_first_not_of('0') == std::string::npos;
}

// The shortest digits that read back as the number, placed in plain decimal
// form: 1e308 gives "1" and 308 zeros, not the binary value's own digits.
template <typename Number>
Digits shortestDigits(Number magnitude) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const std::size_t exponentAt = text.find('e');
    std::string significant = text.substr(0, exponentAt);
    significant.erase(std::remove(significant.begin(), significant.end(), '.'), significant.end());
    const int exponent = std::stoi(text.substr(exponentAt + 1));
    if (exponent < 0) {
        return {"0", std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant};
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (significant.size() <= wholeDigits) {
        return {significant + std::string(wholeDigits - significant.size(), '0'), std::string()};
    }
    return {significant.substr(0, wholeDigits), significant.substr(wholeDigits)};
}

template <typename Number>
QString format(Number value, const QString& mask) {
    if (!std::isfinite(value)) return doubleToText(static_cast<double>(value));
    Digits digits = shortestDigits(std::fabs(value));

    const MaskPlaces places = placesOf(mask);
    roundTo(digits, places.maxDecimals);
    const bool negative = std::signbit(value) && !allZero(digits);
    while (static_cast<qsizetype>(digits.decimals.size()) > places.minDecimals && digits.decimals.back() == '0')
        digits.decimals.pop_back();
    digits.decimals.resize(std::max(digits.decimals.size(), static_cast<std::size_t>(places.minDecimals)), '0');
    const std::size_t firstCounting = digits.whole.find_first_not_of('0');
    digits.whole.erase(0, firstCounting == std::string::npos ? digits.whole.size() : firstCounting);
    if (static_cast<qsizetype>(digits.whole.size()) < places.minWholeDigits)
        digits.whole.insert(0, static_cast<std::size_t>(places.minWholeDigits) - digits.whole.size(), '0');

    QString result = negative ? QStringLiteral("-") : QString();
    result += QString::fromLatin1(digits.whole);
    if (places.hasPoint) result += currentNumberFormat().decimalSeparator;
    return result + QString::fromLatin1(digits.decimals);
}

}  // namespace

QString formatWithMask(double value, const QString& mask) { return format(value, mask); }

QString formatWithMask(float value, const QString& mask) { return format(value, mask); }

}  // namespace zelvik
