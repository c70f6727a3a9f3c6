/*
 * Lays a text document out in the dots of a paged device and paints it as one tall strip, seen
 * through a window one page high that moves down page by page. layOutInPages comes first, since
 * paintPages takes page height and count from the document. Both need the same margin, as the page
 * number stands in the bottom margin the layout left free.
 */
#include "pdf_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

namespace manual_pdf {
namespace {

// At 1200 dpi a margin of 48 pixels becomes 48 * 1200 / 96 = 600 dots.
double onDevice(const QPagedPaintDevice& device, double documentPixels) {
    return documentPixels * device.logicalDpiY() / kDocumentDotsPerInch;
}

void paintPageNumber(QPainter& painter, const QTextDocument& document, const QPagedPaintDevice& device,
                     double margin, int page) {
    const QRectF foot(0, device.height() - onDevice(device, margin), device.width() - onDevice(device, margin),
                      onDevice(device, margin));
    painter.setFont(document.defaultFont());
    const QFontMetricsF metrics(painter.font(), &device);
    painter.drawText(foot.adjusted(0, metrics.height() / 2, 0, 0), Qt::AlignRight | Qt::AlignTop,
                     QString::number(page + 1));
}

}  // namespace

void layOutInPages(QTextDocument& document, QPagedPaintDevice& device, double margin) {
    document.documentLayout()->setPaintDevice(&device);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(margin);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(device.width(), device.height()));
}

bool paintPages(QTextDocument& document, QPagedPaintDevice& device, double margin) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QSizeF page = document.pageSize();
    for (int index = 0; index < document.pageCount(); ++index) {
        // painter.begin has already opened the first page.
        if (index > 0 && !device.newPage()) return false;
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // Comes after restore, as the foot is measured from the page's own top, without the
        // strip's shift and clip.
        paintPageNumber(painter, document, device, margin, index);
    }
    return painter.end();
}

}  // namespace manual_pdf
