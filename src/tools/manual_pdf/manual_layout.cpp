#include "manual_layout.h"
#include "manual_document.h"
#include "page_breaks.h"
#include "pdf_pages.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace manual_pdf {
namespace {

constexpr int kResolution = 300;
constexpr double kPaperMarginMillimetres = 5;
// The frame of the text within the paper's margins: 2 cm.
constexpr double kFrameMargin = 2 / 2.54 * kDocumentDotsPerInch;

}  // namespace

void setUpWriter(QPdfWriter& writer) {
    const QMarginsF margins(kPaperMarginMillimetres, kPaperMarginMillimetres, kPaperMarginMillimetres,
                            kPaperMarginMillimetres);
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

void readMarkdown(QTextDocument& document, const QString& markdown, const QString& folder) {
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    document.setMarkdown(markdown);
}

QStringList layOutManual(QTextDocument& document, QPagedPaintDevice& device) {
    const double textWidth =
        device.pageLayout().paintRect(QPageLayout::Inch).width() * kDocumentDotsPerInch - 2 * kFrameMargin;
    const QStringList missing = shapeManual(document, textWidth);
    if (!missing.isEmpty()) return missing;
    layOutInPages(document, device, kFrameMargin);
    keepTogether(document);
    return {};
}

bool paintManual(QTextDocument& document, QPagedPaintDevice& device) {
    return paintPages(document, device, kFrameMargin);
}

}  // namespace manual_pdf
