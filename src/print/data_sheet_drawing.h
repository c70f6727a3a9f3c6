#pragma once

#include "platform/printing/drawing_surface.h"

namespace zelvik::forms {
class PictureBox;
}

namespace zelvik::print {

// Draws the data sheet of the record the main window shows onto the target
// (the printer or the preview's picture box): frame, address, logo, title,
// captions in the print language, units, print date, then the values. The
// printer's line width becomes 3 whatever the target. It starts no page and
// ends no job; an error stops the drawing, goes to the central error handler
// and drops the printer's open job, so that no half sheet reaches paper.
void Datenblatt_zeichnen(printing::DrawingSurface& target);

// The source's picture stretched into the rectangle Logo_Links, Logo_Oben,
// Logo_Breite, Logo_Hoehe; an empty picture paints nothing.
void Logo_zeichnen(const forms::PictureBox& source, printing::DrawingSurface& target);

}  // namespace zelvik::print
