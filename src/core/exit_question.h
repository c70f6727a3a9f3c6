#pragma once

namespace zelvik::core {

// Asks whether to end the program; any answer but No ends it at once, with
// nothing saved. After No it returns and the caller goes on.
void Programm_beenden_fragen();

}  // namespace zelvik::core
