#include "manual_document.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace manual_pdf {
namespace {

// In pixels of a 96 dpi screen, as the text document counts lengths.
constexpr double kSpaceAboveChapter = 24;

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
        format.setHeaderRowCount(1);
        table->setFormat(format);
    }
}

void spaceChapters(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) continue;
        if (first) {
            first = false;
            continue;
        }
        QTextBlockFormat format;
        format.setTopMargin(kSpaceAboveChapter);
        QTextCursor(block).mergeBlockFormat(format);
    }
}

// Screenshots are wider than a page; they keep their proportions.
void fitPicture(QTextDocument& document, const QTextFragment& piece, const QImage& picture, double textWidth) {
    QTextImageFormat image = piece.charFormat().toImageFormat();
    const double width = qMin<double>(picture.width(), textWidth);
    image.setWidth(width);
    image.setHeight(width * picture.height() / picture.width());
    QTextCursor cursor(&document);
    cursor.setPosition(piece.position());
    cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
    cursor.setCharFormat(image);
}

QStringList fitPicturesToWidth(QTextDocument& document, double textWidth) {
    QStringList missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || !piece.charFormat().isImageFormat()) continue;
            const QString name = piece.charFormat().toImageFormat().name();
            const QImage picture = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            if (picture.isNull())
                missing << name;
            else
                fitPicture(document, piece, picture, textWidth);
        }
    }
    return missing;
}

}  // namespace

QStringList shapeManual(QTextDocument& document, double textWidth) {
    const QStringList missing = fitPicturesToWidth(document, textWidth);
    shapeTables(document);
    spaceChapters(document);
    return missing;
}

}  // namespace manual_pdf
