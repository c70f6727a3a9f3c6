#pragma once

#include <QString>

namespace zelvik {

// A number written with a format mask of digit places, in the current locale:
// "0" a digit that is always written, "#" a digit written only where it counts,
// "." the locale's decimal separator ("##0.00#": at least one digit before the
// separator, two or three after it). No grouping. The number is taken as its
// shortest decimal form (what it reads as) and rounded to the mask's last
// decimal place, halves away from zero; a number that rounds to zero has no
// minus sign. Every finite number gives its full text, however large.
QString formatWithMask(double value, const QString& mask);
// A single-precision number, taken as its own shortest decimal form.
QString formatWithMask(float value, const QString& mask);

}  // namespace zelvik
