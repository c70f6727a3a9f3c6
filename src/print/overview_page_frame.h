#pragma once

#include "platform/printing/drawing_surface.h"

namespace zelvik::print {

// Everything of an overview page but its rows: title (the table's name),
// print date, page number, the ruling of the eleven columns and thirty row
// bands, and the column headings in the print language for the table kind.
// It relies on the rows having left italic off and restores nothing. An
// error ends the frame silently; what was drawn stays.
void Tabellenseite_drucken(printing::DrawingSurface& target);

}  // namespace zelvik::print
