#pragma once

#include <QString>

namespace zelvik::core {

// A number for SQL text: plain decimal notation with "." whatever the locale.
// The fraction is written from its own single-precision value with up to 7
// significant digits, so 35.7 gives "35.7000008", 2.5 "2.5" and 40 "40".
QString Zahl_mit_Dezimalpunkt(float zahl);

}  // namespace zelvik::core
