#pragma once

#include <QPageLayout>
#include <QPainter>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace zelvik::printing {

// One drawing call of a job, in twips, told the device's pixels per inch.
using PagePainting = std::function<void(QPainter& painter, double dotsPerInch)>;
// A job's pages, each with its drawing calls in order.
using RecordedPages = std::vector<std::vector<PagePainting>>;

// The resolution of every PDF the program writes of a job.
inline constexpr int kPdfDotsPerInch = 600;
// A job's orientation (1 portrait, 2 landscape) as a page's.
QPageLayout::Orientation pageOrientation(int orientation);
// A4 in the orientation (1 portrait, 2 landscape), the whole page the drawing
// area: the page of a PDF of a job.
QPageLayout wholeA4Page(int orientation);

// Paints the pages with the painter, which is active on the device, starting
// on the device's current page; false when the device refuses a new page.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const RecordedPages& pages, double dotsPerInch);

}  // namespace zelvik::printing
