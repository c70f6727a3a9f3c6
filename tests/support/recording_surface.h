#pragma once

#include "platform/printing/drawing_surface.h"

#include <QStringList>

#include <functional>

namespace zelvik::testing {

// A surface that writes down every drawing call, one line each. It measures
// with a fixed model that makes positions easy to check by hand: a line is one
// em high (the font size x 20 twips), a character half an em wide.
class RecordingSurface : public printing::DrawingSurface {
public:
    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;

    // text X Y "TEXT" FONT SIZE [bold] [italic] [underline]
    // line X1 Y1 X2 Y2 width=W colour=C, box ..., picture X Y W H WIDTHxHEIGHT
    const QStringList& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // Runs before every drawing call is written down; it may throw, as a
    // failing device would.
    std::function<void()> beforeDrawing;

protected:
    void drawText(const QString& text, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2, forms::Colour colour) override;
    void drawBox(double x1, double y1, double x2, double y2, forms::Colour colour) override;
    void drawPicture(const QImage& picture, double left, double top, double width, double height) override;

private:
    void write(const QString& call);

    QStringList calls_;
};

}  // namespace zelvik::testing
