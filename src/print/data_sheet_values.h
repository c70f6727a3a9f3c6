#pragma once

#include "platform/printing/drawing_surface.h"

namespace zelvik::print {

// Writes the values of the record the main window shows into the data sheet
// on the target: it reopens the browse source (Anzeigequelle), finds the shown
// record by what the window showed (the record scroll bar's position while
// none is shown) and reads every column itself. When the file no longer holds
// that record as shown, it says so and prints no value. Each error goes to the
// central error handler, whose answer decides whether it goes on. Left before
// its last value, it drops the printer's open job, so that no sheet with
// values missing reaches paper.
void Ausdruck_Seil_Datenblatt(printing::DrawingSurface& target);

}  // namespace zelvik::print
