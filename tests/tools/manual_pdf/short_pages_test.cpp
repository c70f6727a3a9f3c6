#include "tools/manual_pdf/manual_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

// Pages of the manuals as the manual tool lays them out: a chapter's end, a
// line or two, never stands alone on a page. Lines are counted as the reader
// sees them, one for the cells of a table side by side.
namespace zelvik::testing {
namespace {

const QString kDocs = QStringLiteral(ZELVIK_DOCS_DIR);

struct PageLines {
    std::set<long> lineTops;
    bool picture = false;
};

bool holdsPicture(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().isImageFormat()) return true;
    }
    return false;
}

// Every laid-out line of the document (of tables' cells too) by its page.
std::map<int, PageLines> linesByPage(const QTextDocument& document) {
    const double pageHeight = document.pageSize().height();
    std::map<int, PageLines> pages;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const double y = top + layout->lineAt(index).y();
            PageLines& page = pages[static_cast<int>(std::floor(y / pageHeight))];
            page.lineTops.insert(std::lround(y));
            page.picture = page.picture || holdsPicture(block);
        }
    }
    return pages;
}

// The document laid out as the tool lays out a manual for its PDF.
void layOut(QTextDocument& document, const QString& markdown) {
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    manual_pdf::setUpWriter(writer);
    manual_pdf::readMarkdown(document, markdown, kDocs);
    const QStringList missing = manual_pdf::layOutManual(document, writer);
    EXPECT_TRUE(missing.isEmpty()) << "pictures not found: " << missing.join(QStringLiteral(", ")).toStdString();
}

// No page but the last and those with a picture holds fewer than three lines.
void expectNoShortPage(const QTextDocument& document) {
    const std::map<int, PageLines> pages = linesByPage(document);
    ASSERT_FALSE(pages.empty());
    const int last = pages.rbegin()->first;
    for (const auto& [page, lines] : pages) {
        if (page == last || lines.picture) continue;
        EXPECT_GE(lines.lineTops.size(), 3u) << "page " << page + 1 << " of " << last + 1;
    }
}

TEST(ManualPdfPages, NoPageOfTheManualsHoldsFewerThanThreeLinesButTheLastOneAndPagesWithAPicture) {
    for (const char* manual : {"plendor_benutzerhandbuch.md", "zelvik_usermanual.md", "plendor_kurzbeschreibung.md",
                               "zelvik_shortdescription.md"}) {
        SCOPED_TRACE(manual);
        QFile source(kDocs + QLatin1Char('/') + QLatin1String(manual));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.errorString().toStdString();
        QTextDocument document;
        layOut(document, QString::fromUtf8(source.readAll()));
        expectNoShortPage(document);
    }
}

QString words(int count) {
    QStringList list;
    for (int index = 0; index < count; ++index) list << QStringLiteral("word");
    return list.join(QLatin1Char(' '));
}

// A chapter of paragraphs, the last but one of a varying length, and a
// closing one of two lines; then a chapter that opens with a table whose
// first row is longer than a page, so that it starts a page of its own. As the
// varying paragraph grows, the closing lines pass the first page's end.
QString twoChapters(int varyingWords) {
    QString markdown = QStringLiteral("# One\n\n");
    for (int paragraph = 0; paragraph < 8; ++paragraph) markdown += words(100) + QStringLiteral("\n\n");
    return markdown + words(varyingWords) + QStringLiteral("\n\n") + words(24) +
           QStringLiteral("\n\n# Two\n\n| Kind | Remedy |\n|---|---|\n| Row | ") + words(1000) +
           QStringLiteral(" |\n");
}

int pageOfBlockStarting(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return static_cast<int>(document.documentLayout()->blockBoundingRect(block).top() /
                                    document.pageSize().height());
    }
    ADD_FAILURE() << text.toStdString() << " not found";
    return -1;
}

TEST(ManualPdfPages, AChaptersLastLinesBeforeAChapterOnANewPageTakeAlongWhatStandsBeforeThem) {
    int chapterAfterShortEnd = 0;
    for (int varyingWords = 20; varyingWords <= 400; varyingWords += 10) {
        SCOPED_TRACE("a paragraph of " + std::to_string(varyingWords) + " words");
        QTextDocument document;
        layOut(document, twoChapters(varyingWords));
        expectNoShortPage(document);
        if (pageOfBlockStarting(document, QStringLiteral("Two")) == 2) ++chapterAfterShortEnd;
    }
    EXPECT_GT(chapterAfterShortEnd, 0) << "the fixture never sets chapter two on the third page";
}

// The pages (from 0) of the table rows "Row01" to "RowNN", in order.
std::vector<int> pagesOfRows(const QTextDocument& document) {
    std::vector<int> pages;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QLatin1String("Row"))) continue;
        pages.push_back(static_cast<int>(document.documentLayout()->blockBoundingRect(block).top() /
                                         document.pageSize().height()));
    }
    return pages;
}

TEST(ManualPdfPages, ALongTablesLastRowTakesTheRowBeforeItAlongAndTheTableStaysWhereItStarts) {
    // Tables of one-line rows after a short paragraph, of more rows than a
    // page holds: for some counts the last row alone would open the second page.
    int twoOnTheLastPage = 0;
    for (int rowCount = 30; rowCount <= 80; ++rowCount) {
        SCOPED_TRACE(std::to_string(rowCount) + " rows");
        QString markdown =
            QStringLiteral("# Table\n\n") + words(100) + QStringLiteral("\n\n| Kind | Remedy |\n|---|---|\n");
        for (int row = 1; row <= rowCount; ++row) markdown += QStringLiteral("| Row%1 | short |\n").arg(row);
        QTextDocument document;
        layOut(document, markdown);
        const std::vector<int> pages = pagesOfRows(document);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(rowCount));
        std::map<int, int> rowsOnPage;
        for (int page : pages) ++rowsOnPage[page];
        for (const auto& [page, rows] : rowsOnPage) EXPECT_GE(rows, 2) << "page " << page + 1;
        EXPECT_EQ(pages.front(), 0) << "the table moved whole";
        twoOnTheLastPage += rowsOnPage.size() > 1 && rowsOnPage.rbegin()->second == 2 ? 1 : 0;
    }
    EXPECT_GT(twoOnTheLastPage, 0) << "the fixture never leaves the table's last row alone";
}

}  // namespace
}  // namespace zelvik::testing
