#pragma once

namespace zelvik::app {

// In the interface languages 1 and 2, sets Dezimaltrenner from the locale's
// decimal separator ("," 1, "." 2, any other text leaves it) with a notice in
// the status line.
void Dezimaltrenner_lesen();

}  // namespace zelvik::app
