// zelvik60-manual-pdf SOURCE.md OUTPUT.pdf: a manual written in Markdown as an
// A4 PDF file. Each chapter (a heading of level 1 after the first) starts a
// new page, pictures are shrunk to the text width, pages are numbered.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

// The text document's printing adds 2 cm of its own to the page's margins.
constexpr double kMarginMillimetres = 5;
constexpr double kPrintFrameMarginInches = 2 / 2.54;
constexpr int kResolution = 300;
// Picture sizes count in pixels of a 96 dpi screen, whatever the device.
constexpr double kPictureDotsPerInch = 96;

void startChaptersOnNewPages(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) continue;
        if (first) {
            first = false;
            continue;
        }
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    }
}

// Tables span the text width with thin single lines.
void shapeTables(QTextDocument& document) {
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    for (QTextFrame* frame : frames) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderBrush(Qt::darkGray);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        table->setFormat(format);
    }
}

// Screenshots are wider than a page; they keep their proportions.
void fitPicturesToWidth(QTextDocument& document, double textWidth) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || !piece.charFormat().isImageFormat()) continue;
            QTextImageFormat image = piece.charFormat().toImageFormat();
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            const QImage picture = resource.value<QImage>();
            if (picture.isNull()) {
                std::fprintf(stderr, "picture not found: %s\n", qPrintable(image.name()));
                continue;
            }
            // Printing works on a copy that keeps added resources but not the base URL.
            document.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double width = qMin<double>(picture.width(), textWidth);
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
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
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres),
                                     QPageLayout::Millimeter));
    writer.setTitle(document.begin().text());
    writer.setCreator(QStringLiteral("zelvik60-manual-pdf"));

    const double textWidthInches =
        writer.pageLayout().paintRect(QPageLayout::Inch).width() - 2 * kPrintFrameMarginInches;
    fitPicturesToWidth(document, textWidthInches * kPictureDotsPerInch);
    shapeTables(document);
    startChaptersOnNewPages(document);
    document.print(&writer);
    return 0;
}
