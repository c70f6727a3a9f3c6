#include "app/flag_pictures.h"

#include <QPainter>
#include <QPen>

namespace zelvik::app {

namespace {

const QColor kUnionBlue(0x01, 0x21, 0x69);
const QColor kUnionRed(0xC8, 0x10, 0x2E);
const QColor kGold(0xFF, 0xCE, 0x00);
const QColor kGermanRed(0xDD, 0x00, 0x00);

void drawDiagonals(QPainter& painter, const QRectF& area, const QColor& colour, qreal width) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(area.topLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topRight());
}

void drawCross(QPainter& painter, const QRectF& area, const QColor& colour, qreal width) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
    painter.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
}

}  // namespace

QImage britishFlag() {
    QImage flag(75, 42, QImage::Format_RGB32);
    flag.fill(kUnionBlue);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, flag.width(), flag.height());
    drawDiagonals(painter, area, Qt::white, 8);
    drawDiagonals(painter, area, kUnionRed, 3);
    drawCross(painter, area, Qt::white, 12);
    drawCross(painter, area, kUnionRed, 7);
    return flag;
}

QImage germanFlag() {
    QImage flag(75, 45, QImage::Format_RGB32);
    QPainter painter(&flag);
    const int stripe = flag.height() / 3;
    painter.fillRect(0, 0, flag.width(), stripe, Qt::black);
    painter.fillRect(0, stripe, flag.width(), stripe, kGermanRed);
    painter.fillRect(0, 2 * stripe, flag.width(), flag.height() - 2 * stripe, kGold);
    return flag;
}

}  // namespace zelvik::app
