#pragma once

#include "platform/printing/drawing_surface.h"

#include <QFont>
#include <QPainter>

#include <functional>

namespace zelvik::printing {

// A surface that paints through a QPainter. Texts are measured on the font's
// outlines at twips size, unhinted, so that the printer, a PDF and a picture
// box place every text alike; the painter it is handed draws in twips.
class PainterSurface : public DrawingSurface {
public:
    QString fontName() const override;
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;

    // The Qt font for a surface font, sized in twips (a pixel a twip).
    static QFont twipsFont(const SurfaceFont& font);

protected:
    // Paints on a painter whose unit is the twip, told the device's pixels
    // per inch (the unit of the line width).
    using PaintAction = std::function<void(QPainter& painter, double dotsPerInch)>;
    virtual void paint(PaintAction action) = 0;

    void drawText(const QString& text, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2, forms::Colour colour) override;
    void drawBox(double x1, double y1, double x2, double y2, forms::Colour colour) override;
    void drawPicture(const QImage& picture, double left, double top, double width, double height) override;
};

}  // namespace zelvik::printing
