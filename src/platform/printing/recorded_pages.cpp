#include "platform/printing/recorded_pages.h"

#include <QPagedPaintDevice>

namespace zelvik::printing {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

QPageLayout::Orientation pageOrientation(int orientation) {
    return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageLayout wholeA4Page(int orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), pageOrientation(orientation), QMarginsF());
}

bool paintPages(QPainter& painter, QPagedPaintDevice& device, const RecordedPages& pages, double dotsPerInch) {
    const double scale = dotsPerInch / kTwipsPerInch;
    bool first = true;
    for (const std::vector<PagePainting>& page : pages) {
        if (!first && !device.newPage()) return false;
        first = false;
        painter.resetTransform();
        painter.scale(scale, scale);
        for (const PagePainting& action : page) {
            painter.save();
            action(painter, dotsPerInch);
            painter.restore();
        }
    }
    return true;
}

}  // namespace zelvik::printing
