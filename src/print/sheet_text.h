#pragma once

#include "platform/printing/drawing_surface.h"

#include <QString>

namespace zelvik::print {

// A text of the data sheet: its left edge at x, centred vertically on the line y.
void printCentredOnLine(printing::DrawingSurface& target, double x, double y, const QString& text);

// A text of the overview pages: centred on x, the top of its line at y.
void printCentredOn(printing::DrawingSurface& target, double x, double y, const QString& text);

// The font every text of the data sheet sets before it draws: "Arial", not underlined.
void setSheetFont(printing::DrawingSurface& target, double size, bool bold);

}  // namespace zelvik::print
