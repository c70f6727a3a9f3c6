#include "platform/printing/drawing_surface.h"

#include "platform/basic/numbered_error.h"

namespace zelvik::printing {

void DrawingSurface::setFontSize(double size) {
    if (!(size > 0.0)) throw NumberedError(error_number::InvalidPropertyValue, QStringLiteral("font size %1").arg(size));
    font_.size = size;
}

void DrawingSurface::setDrawWidth(int width) {
    if (width < 1) throw NumberedError(error_number::InvalidPropertyValue, QStringLiteral("line width %1").arg(width));
    drawWidth_ = width;
}

void DrawingSurface::print(const QString& text) {
    const double height = textHeight(text);
    drawText(text, currentX_, currentY_);
    currentX_ = 0.0;
    currentY_ += height;
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, forms::Colour colour) {
    drawLine(x1, y1, x2, y2, colour);
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, forms::Colour colour) {
    drawBox(x1, y1, x2, y2, colour);
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::paintPicture(const QImage& picture, double left, double top, double width, double height) {
    // An empty picture paints nothing: a sheet without a logo file goes on.
    if (picture.isNull()) return;
    drawPicture(picture, left, top, width, height);
}

void DrawingSurface::resetDrawingState() {
    font_ = freshFont();
    currentX_ = 0.0;
    currentY_ = 0.0;
    drawWidth_ = 1;
}

}  // namespace zelvik::printing
