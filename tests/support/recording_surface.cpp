#include "support/recording_surface.h"

namespace zelvik::testing {

namespace {

constexpr double kTwipsPerPoint = 20.0;

QString number(double value) { return QString::number(value, 'g', 10); }

QString fontText(const printing::SurfaceFont& font) {
    QString text = font.name + QLatin1Char(' ') + number(font.size);
    if (font.bold) text += QStringLiteral(" bold");
    if (font.italic) text += QStringLiteral(" italic");
    if (font.underline) text += QStringLiteral(" underline");
    return text;
}

QString lineText(const char* kind, double x1, double y1, double x2, double y2, int width, forms::Colour colour) {
    return QStringLiteral("%1 %2 %3 %4 %5 width=%6 colour=%7")
        .arg(QLatin1String(kind), number(x1), number(y1), number(x2), number(y2))
        .arg(width)
        .arg(colour);
}

}  // namespace

double RecordingSurface::textWidth(const QString& text) { return text.size() * font().size * kTwipsPerPoint / 2.0; }

double RecordingSurface::textHeight(const QString&) { return font().size * kTwipsPerPoint; }

void RecordingSurface::drawText(const QString& text, double x, double y) {
    write(QStringLiteral("text %1 %2 \"%3\" %4").arg(number(x), number(y), text, fontText(font())));
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2, forms::Colour colour) {
    write(lineText("line", x1, y1, x2, y2, drawWidth(), colour));
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2, forms::Colour colour) {
    write(lineText("box", x1, y1, x2, y2, drawWidth(), colour));
}

void RecordingSurface::drawPicture(const QImage& picture, double left, double top, double width, double height) {
    write(QStringLiteral("picture %1 %2 %3 %4 %5x%6")
              .arg(number(left), number(top), number(width), number(height))
              .arg(picture.width())
              .arg(picture.height()));
}

void RecordingSurface::write(const QString& call) {
    if (beforeDrawing) beforeDrawing();
    calls_.append(call);
}

}  // namespace zelvik::testing
