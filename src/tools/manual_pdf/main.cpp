// zelvik60-manual-pdf SOURCE.md OUTPUT.pdf: a manual written in Markdown as an
// A4 PDF file with numbered pages. Chapters run on; a picture keeps its
// caption and a heading the text it heads (page_breaks.h). A picture that
// cannot be found or a file that cannot be written fails the run, and then
// OUTPUT.pdf is left as it was.

#include "manual_document.h"
#include "page_breaks.h"
#include "pdf_pages.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

using manual_pdf::kDocumentDotsPerInch;

constexpr double kPaperMarginMillimetres = 5;
// The frame of the text within the paper's margins: 2 cm.
constexpr double kFrameMargin = 2 / 2.54 * kDocumentDotsPerInch;
constexpr int kResolution = 300;

QPageLayout paperLayout() {
    const QMarginsF margins(kPaperMarginMillimetres, kPaperMarginMillimetres, kPaperMarginMillimetres,
                            kPaperMarginMillimetres);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// What went wrong, or nothing.
using Problem = std::optional<QString>;

Problem readManual(const QString& path, QTextDocument& document) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read %1: %2").arg(path, source.errorString());
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    return std::nullopt;
}

Problem writeManual(QTextDocument& document, const QString& path) {
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
    QPdfWriter writer(&output);
    writer.setResolution(kResolution);
    writer.setPageLayout(paperLayout());
    writer.setTitle(document.begin().text());
    writer.setCreator(QStringLiteral("zelvik60-manual-pdf"));

    const double textWidth =
        writer.pageLayout().paintRect(QPageLayout::Inch).width() * kDocumentDotsPerInch - 2 * kFrameMargin;
    const QStringList missing = manual_pdf::shapeManual(document, textWidth);
    if (!missing.isEmpty()) return QStringLiteral("picture not found: ") + missing.join(QStringLiteral(", "));
    manual_pdf::layOutInPages(document, writer, kFrameMargin);
    manual_pdf::keepTogether(document);
    if (!manual_pdf::paintPages(document, writer, kFrameMargin))
        return QStringLiteral("cannot write %1: the pages could not be painted").arg(path);
    // A commit alone misses a write that fails as the file closes (a full disk).
    if (!output.flush() || output.error() != QFileDevice::NoError || !output.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only fonts are needed, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zelvik60-manual-pdf SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    QTextDocument document;
    Problem problem = readManual(QString::fromLocal8Bit(argv[1]), document);
    if (!problem) problem = writeManual(document, QString::fromLocal8Bit(argv[2]));
    if (!problem) return 0;
    std::fprintf(stderr, "%s\n", qPrintable(*problem));
    return 1;
}
