#include "support/pdf_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

// Tables of the manual tool that run across page ends, made from small
// Markdown fixtures and read back from the PDF: each row whole on one page,
// the heading above it, and nothing left behind where a row moved away.
namespace zelvik::testing {
namespace {

const QString kTool = QStringLiteral(ZELVIK_MANUAL_PDF_TOOL);
const std::set<QString> kHeadingWords{QStringLiteral("Kind"), QStringLiteral("Remedy")};

QString number(int row) { return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')); }

QString repeated(const QString& word, int count) {
    QStringList words;
    for (int index = 0; index < count; ++index) words << word;
    return words.join(QLatin1Char(' '));
}

// A row of the table: "RowNN" with `labelWords` more words, and a remedy of
// about `lines` lines of half a page's width from "beginNN" to "endNN".
QString tableRow(int row, int labelWords, int lines) {
    const QString label = repeated(QStringLiteral("note"), labelWords);
    const QString remedy = repeated(QStringLiteral("word"), 7 * lines);
    return QStringLiteral("| Row%1 %2 | begin%1 %3 end%1 |\n").arg(number(row), label, remedy);
}

QString tableHeading() { return QStringLiteral("| Kind | Remedy |\n|---|---|\n"); }

QString paragraph(int lines) { return repeated(QStringLiteral("text"), 16 * lines) + QStringLiteral("\n\n"); }

// The PDF the tool makes of the Markdown text, or nothing with a failure.
std::optional<QString> manualPdf(const QTemporaryDir& folder, const QString& markdown) {
    const QString source = folder.filePath(QStringLiteral("manual.md"));
    const QString pdf = folder.filePath(QStringLiteral("manual.pdf"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(markdown.toUtf8()) < 0) {
        ADD_FAILURE() << "cannot write " << source.toStdString();
        return std::nullopt;
    }
    file.close();
    QProcess tool;
    tool.start(kTool, {source, pdf});
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << "the tool failed: " << tool.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return pdf;
}

bool isPageNumber(const PdfWord& word) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(word.text).hasMatch();
}

// Where a word stands: its page (from 0) and its place there.
struct Found {
    int page = -1;
    PdfWord word;
};

// The single place of the word in the document; a failure where it stands twice.
Found find(const std::vector<PdfPage>& pages, const QString& text) {
    Found found;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const PdfWord& word : wordsNamed(pages[page], text)) {
            EXPECT_EQ(found.page, -1) << text.toStdString() << " stands twice";
            found = {static_cast<int>(page), word};
        }
    }
    EXPECT_NE(found.page, -1) << text.toStdString() << " is missing";
    return found;
}

// Every page holds text of its own: neither blank nor the table's heading alone.
void expectNoPageWithoutText(const std::vector<PdfPage>& pages) {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const bool ownText = std::any_of(pages[page].words.begin(), pages[page].words.end(), [](const PdfWord& word) {
            return !isPageNumber(word) && kHeadingWords.count(word.text) == 0;
        });
        EXPECT_TRUE(ownText) << "page " << page + 1 << " holds no text but the table's heading";
    }
}

// Each row stands whole on one page, under the table's heading on that page.
void expectRowsWholeUnderHeading(const std::vector<PdfPage>& pages, int rows) {
    for (int row = 1; row <= rows; ++row) {
        SCOPED_TRACE("row " + number(row).toStdString());
        const Found label = find(pages, QStringLiteral("Row") + number(row));
        const Found begin = find(pages, QStringLiteral("begin") + number(row));
        const Found end = find(pages, QStringLiteral("end") + number(row));
        EXPECT_EQ(label.page, begin.page);
        EXPECT_EQ(begin.page, end.page) << "the row is split across pages";
        if (label.page < 0) continue;
        for (const QString& heading : kHeadingWords) {
            const std::vector<PdfWord> above = wordsNamed(pages[static_cast<std::size_t>(label.page)], heading);
            EXPECT_TRUE(!above.empty() && above.front().yMax <= label.word.yMin)
                << heading.toStdString() << " is not above the row on page " << label.page + 1;
        }
    }
}

// Below the table's last row on a page it continues from, no border runs on
// to the page's foot: the band from a line below the row's text to a line
// above the page number holds no ink.
void expectNothingBelowTheLastRow(const QString& pdf, const std::vector<PdfPage>& pages, int rows) {
    constexpr int kDotsPerInch = 50;
    constexpr double kLine = 14;  // points
    constexpr int kInk = 230;
    for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
        double lowest = -1;
        for (int row = 1; row <= rows; ++row) {
            for (const PdfWord& end : wordsNamed(pages[page], QStringLiteral("end") + number(row)))
                lowest = std::max(lowest, end.yMax);
        }
        const auto foot = std::find_if(pages[page].words.rbegin(), pages[page].words.rend(), isPageNumber);
        if (lowest < 0 || foot == pages[page].words.rend()) continue;
        const double scale = kDotsPerInch / 72.0;
        const int top = static_cast<int>((lowest + kLine) * scale);
        const int bottom = static_cast<int>((foot->yMin - kLine) * scale);
        if (bottom <= top) continue;
        const QImage band = renderPdfPage(pdf, static_cast<int>(page) + 1, kDotsPerInch,
                                          QRect(0, top, static_cast<int>(pages[page].width * scale), bottom - top));
        int inked = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) inked += qGray(band.pixel(x, y)) < kInk ? 1 : 0;
        EXPECT_EQ(inked, 0) << "page " << page + 1 << " has ink below its last row";
    }
}

int pagesHolding(const std::vector<PdfPage>& pages, const QString& text) {
    return static_cast<int>(std::count_if(pages.begin(), pages.end(),
                                          [&](const PdfPage& page) { return !wordsNamed(page, text).empty(); }));
}

TEST(ManualPdfTables, ARowThePageEndWouldSplitStartsTheTablesContinuationWholeUnderTheHeading) {
    // Rows of 2 to 18 lines over several pages: page ends fall inside rows.
    // The labels grow row by row, so the first column is wider for all the
    // rows than for those of any page but the last.
    constexpr int kRows = 24;
    QString markdown = QStringLiteral("# Table\n\n") + paragraph(6) + tableHeading();
    for (int row = 1; row <= kRows; ++row) markdown += tableRow(row, row / 3, 2 + row * 7 % 17);
    markdown += QStringLiteral("\nClosing paragraph.\n");

    QTemporaryDir folder;
    const std::optional<QString> pdf = manualPdf(folder, markdown);
    ASSERT_TRUE(pdf);
    const std::vector<PdfPage> pages = readPdfWords(*pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_GE(pagesHolding(pages, QStringLiteral("Remedy")), 3) << "the fixture's table no longer runs over pages";

    expectNoPageWithoutText(pages);
    expectRowsWholeUnderHeading(pages, kRows);
    expectNothingBelowTheLastRow(*pdf, pages, kRows);
    // The continuations keep the columns of the whole table.
    const double secondColumn = find(pages, QStringLiteral("begin01")).word.xMin;
    for (int row = 2; row <= kRows; ++row)
        EXPECT_NEAR(find(pages, QStringLiteral("begin") + number(row)).word.xMin, secondColumn, 0.5) << "row " << row;
}

TEST(ManualPdfTables, ATableOfOneRowThatThePageEndWouldSplitMovesWholeWithWhatIntroducesIt) {
    // Tables of a single row of a sixth to a third of a page, each after a
    // paragraph of one to five lines: page ends fall inside some of the rows.
    constexpr int kTables = 14;
    QString markdown = QStringLiteral("# Tables\n\n");
    for (int table = 1; table <= kTables; ++table) {
        markdown += paragraph(1 + table % 5) + QStringLiteral("The table:\n\n") + tableHeading() +
                    tableRow(table, 0, 10 + table * 7 % 15) + QStringLiteral("\n");
    }

    QTemporaryDir folder;
    const std::optional<QString> pdf = manualPdf(folder, markdown);
    ASSERT_TRUE(pdf);
    const std::vector<PdfPage> pages = readPdfWords(*pdf);
    ASSERT_FALSE(pages.empty());
    expectNoPageWithoutText(pages);
    expectRowsWholeUnderHeading(pages, kTables);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<PdfWord> intros = wordsNamed(pages[page], QStringLiteral("table:"));
        EXPECT_EQ(intros.size(), wordsNamed(pages[page], QStringLiteral("Kind")).size())
            << "page " << page + 1 << " parts a table from the line that introduces it";
    }
}

}  // namespace
}  // namespace zelvik::testing
