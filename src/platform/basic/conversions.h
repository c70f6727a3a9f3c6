#pragma once

#include <QString>

#include <cstdint>

namespace zelvik {

// Text to number in the current locale's format (sign, digits, decimal
// separator, digit grouping, exponent; blanks around are allowed).
// A text that is no number raises error 13, a value out of range error 6.
// Whole-number conversions round to the nearest, a half to the even neighbour.
std::int16_t CInt(const QString& text);
std::int32_t CLng(const QString& text);
float CSng(const QString& text);
double CDbl(const QString& text);
// The same rounding and range check for a number already held as a number.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// Whether the text is a number in the current locale's format.
bool IsNumeric(const QString& text);

// Numbers as text in the current locale's format: single precision with up to
// 7, double with up to 15 significant digits, whole numbers plain, no grouping.
QString singleToText(float value);
QString doubleToText(double value);
QString integerToText(std::int64_t value);

// Strips blanks (only U+0020) at both ends.
QString Trim(const QString& text);
// Case mapping that keeps the length ("ß" stays "ß"). UCase keeps a
// Windows-1252 character whose capital Windows-1252 does not hold ("µ").
QString UCase(const QString& text);
QString LCase(const QString& text);

}  // namespace zelvik
