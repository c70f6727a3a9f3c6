#pragma once

#include "platform/forms/colour.h"
#include "platform/forms/font_spec.h"

#include <QImage>
#include <QString>

namespace zelvik::printing {

// The font a surface draws its texts in, as the program names it.
using SurfaceFont = forms::FontSpec;

// Something to draw on in twips from its top left corner, y growing
// downwards: the printer, a picture box, or a recording for tests. It keeps
// its font, its current position and its line width between calls.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // The face the surface draws with (read back after a change: the face used).
    virtual QString fontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double fontSize() const { return font_.size; }
    // Error 380 for a size that is not positive.
    void setFontSize(double size);
    bool fontBold() const { return font_.bold; }
    void setFontBold(bool bold) { font_.bold = bold; }
    bool fontItalic() const { return font_.italic; }
    void setFontItalic(bool italic) { font_.italic = italic; }
    bool fontUnderline() const { return font_.underline; }
    void setFontUnderline(bool underline) { font_.underline = underline; }
    const SurfaceFont& font() const { return font_; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Line width in the device's own pixels; error 380 below 1.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);

    // In twips, in the current font: the advance of the text, and the height
    // of its line (ascent and descent).
    virtual double textWidth(const QString& text) = 0;
    virtual double textHeight(const QString& text) = 0;

    // The text's line with its top left corner at the current position; then
    // CurrentX 0 and CurrentY one line lower.
    void print(const QString& text);
    // A line, and the outline of a box; the current position goes to (x2, y2).
    void line(double x1, double y1, double x2, double y2, forms::Colour colour = forms::colour::Black);
    void box(double x1, double y1, double x2, double y2, forms::Colour colour = forms::colour::Black);
    // The picture stretched into the rectangle, whatever its own size; an
    // empty picture paints nothing.
    void paintPicture(const QImage& picture, double left, double top, double width, double height);

protected:
    virtual void drawText(const QString& text, double x, double y) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, forms::Colour colour) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, forms::Colour colour) = 0;
    virtual void drawPicture(const QImage& picture, double left, double top, double width, double height) = 0;

    // Back to a fresh surface: "Arial" 10 upright, line width 1, position 0, 0.
    void resetDrawingState();

private:
    static SurfaceFont freshFont() { return {QStringLiteral("Arial"), 10.0}; }

    SurfaceFont font_ = freshFont();
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    int drawWidth_ = 1;
};

}  // namespace zelvik::printing
