#include "main_window/product_logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace zelvik {

namespace {

constexpr int kWidth = 269;
constexpr int kHeight = 41;
const QColor kSteel(0x40, 0x40, 0x40);
const QColor kSkyTop(0xDD, 0xE8, 0xF4);
const QColor kConductor(0x9C, 0x5A, 0x1E);

void drawTower(QPainter& painter, qreal middle) {
    painter.setPen(QPen(kSteel, 1.2));
    const QPointF top(middle, 3);
    painter.drawLine(top, QPointF(middle - 7, kHeight - 2));
    painter.drawLine(top, QPointF(middle + 7, kHeight - 2));
    for (const qreal arm : {9.0, 17.0}) painter.drawLine(QPointF(middle - 10, arm), QPointF(middle + 10, arm));
}

void drawConductor(QPainter& painter, qreal y, qreal sag) {
    QPainterPath span(QPointF(14, y));
    span.quadTo(QPointF(kWidth / 2.0, y + 2 * sag), QPointF(kWidth - 14, y));
    painter.drawPath(span);
}

}  // namespace

QImage productLogo() {
    QImage logo(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, kSkyTop);
    sky.setColorAt(1, Qt::white);
    painter.fillRect(logo.rect(), sky);
    drawTower(painter, 14);
    drawTower(painter, kWidth - 14);
    painter.setPen(QPen(kConductor, 1.5));
    painter.setBrush(Qt::NoBrush);
    drawConductor(painter, 9, 8);
    drawConductor(painter, 17, 8);
    return logo;
}

}  // namespace zelvik
