#include "platform/printing/painter_surface.h"

#include "platform/forms/font_spec.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zelvik::printing {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

}  // namespace

QFont PainterSurface::twipsFont(const SurfaceFont& font) {
    QFont qfont(forms::substituteFace(font.name));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

QString PainterSurface::fontName() const { return QFontInfo(twipsFont(font())).family(); }

double PainterSurface::textWidth(const QString& text) {
    return QFontMetricsF(twipsFont(font())).horizontalAdvance(text);
}

double PainterSurface::textHeight(const QString&) {
    const QFontMetricsF metrics(twipsFont(font()));
    return metrics.ascent() + metrics.descent();
}

namespace {

QPen linePen(forms::Colour colour, int drawWidth, double dotsPerInch) {
    QPen pen(forms::toQColor(colour));
    pen.setWidthF(drawWidth * kTwipsPerInch / dotsPerInch);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void PainterSurface::drawText(const QString& text, double x, double y) {
    const QFont qfont = twipsFont(font());
    const double baseline = y + QFontMetricsF(qfont).ascent();
    paint([qfont, text, x, baseline](QPainter& painter, double) {
        painter.setFont(qfont);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, baseline), text);
    });
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2, forms::Colour colour) {
    paint([colour, width = drawWidth(), x1, y1, x2, y2](QPainter& painter, double dotsPerInch) {
        painter.setPen(linePen(colour, width, dotsPerInch));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    });
}

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, forms::Colour colour) {
    paint([colour, width = drawWidth(), x1, y1, x2, y2](QPainter& painter, double dotsPerInch) {
        painter.setPen(linePen(colour, width, dotsPerInch));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    });
}

void PainterSurface::drawPicture(const QImage& picture, double left, double top, double width, double height) {
    paint([picture, left, top, width, height](QPainter& painter, double) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(left, top, width, height), picture);
    });
}

}  // namespace zelvik::printing
