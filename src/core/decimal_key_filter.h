#pragma once

#include <cstdint>

namespace zelvik::core {

// Key filter of the numeric input boxes: digits, Backspace, "-", "*" and the
// decimal separator of Dezimaltrenner pass; the other separator is swallowed
// after a message; every other key is swallowed silently. With Dezimaltrenner
// neither 1 nor 2 every key passes. A swallowed key's code becomes 0.
void Dezimaltrenner_pruefen(std::int16_t& keyAscii);

}  // namespace zelvik::core
