#include "print/sheet_text.h"

namespace zelvik::print {

void printCentredOnLine(printing::DrawingSurface& target, double x, double y, const QString& text) {
    target.setCurrentX(x);
    target.setCurrentY(y - target.textHeight(text) / 2.0);
    target.print(text);
}

void printCentredOn(printing::DrawingSurface& target, double x, double y, const QString& text) {
    target.setCurrentX(x - target.textWidth(text) / 2.0);
    target.setCurrentY(y);
    target.print(text);
}

void setSheetFont(printing::DrawingSurface& target, double size, bool bold) {
    target.setFontName(QStringLiteral("Arial"));
    target.setFontSize(size);
    target.setFontBold(bold);
    target.setFontUnderline(false);
}

}  // namespace zelvik::print
