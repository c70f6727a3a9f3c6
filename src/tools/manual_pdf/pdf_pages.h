#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace manual_pdf {

// Lengths of the text document count in pixels of a 96 dpi screen.
inline constexpr double kDocumentDotsPerInch = 96;

// Lays the document out on the device's pages, within a frame of `margin`
// pixels of a 96 dpi screen on every side.
void layOutInPages(QTextDocument& document, QPagedPaintDevice& device, double margin);

// Paints the laid-out document page by page, each numbered at its foot on the
// right. False when the device could not be painted on.
bool paintPages(QTextDocument& document, QPagedPaintDevice& device, double margin);

}  // namespace manual_pdf
