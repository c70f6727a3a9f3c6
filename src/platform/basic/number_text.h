#pragma once

#include <QString>

#include <optional>

namespace zelvik::detail {

// A number text brought into one plain form: optional "-", digits, optional
// "." and digits, optional "e", sign and digits. Empty when the text is no
// number in the current locale's format.
std::optional<QByteArray> normalizedNumber(const QString& text);

// The value of a normalized number; error 6 when it is beyond double range.
double parseNormalized(const QByteArray& normalized);

}  // namespace zelvik::detail
