#pragma once

#include "platform/printing/drawing_surface.h"

namespace zelvik::print {

// Writes the values of the record the main window shows into the data sheet
// on the target: it reopens the browse source (Anzeigequelle), goes to the
// record scroll bar's position and reads every column itself. Each error
// goes to the central error handler, whose answer decides whether it goes on.
void Ausdruck_Seil_Datenblatt(printing::DrawingSurface& target);

}  // namespace zelvik::print
