#pragma once

#include "platform/db/value.h"

#include <QString>

// How the record display writes a column's value into its display label.
namespace zelvik::conductor_db {

// A value counts as missing when it is empty or reads "0" once the blanks at
// both ends are gone; a text of blanks only is a value.
bool isMissingValue(const QString& value);

// A stored value with the mask "##0.00#": taken to the nearest thousandth,
// halves away from zero, two or three decimals with the locale's separator, at
// least one digit before it, no grouping, for any size of number. A text is
// read as a number in the locale's format; one that is no number raises error 13.
QString withResistivityMask(const db::Value& value);

// The same with `fewest` to `most` decimals ("##0.0#" is 1 to 2): rounded to
// `most`, trailing zeros dropped down to `fewest`.
QString withDecimals(const QString& value, int fewest, int most);

}  // namespace zelvik::conductor_db
