#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::app {

// Windows_Hauptversion := the system's major version number as decimal text.
void Windows_Version_lesen();

// The refusal text of the version gate in the language (1 German, 2 English),
// every line ended by CR LF; "" for any other language.
QString versionRefusalText(std::int16_t language);

// Reads the version; a major version from 5 to 11 passes. Any other shows the
// refusal (none in a language other than 1 or 2) and ends the program.
bool versionGatePasses();

}  // namespace zelvik::app
