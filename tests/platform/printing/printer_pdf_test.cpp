#include "platform/basic/numbered_error.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "support/pdf_tools.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvik::printing {
namespace {

using testing::PdfPage;
using testing::PdfWord;

constexpr double kPointsTolerance = 0.5;
constexpr double kTwipsPerPoint = 20.0;

// The printer writing PDF files into a folder of the test's own.
class PrinterPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        resetCurrentPrinter();
        resetJobRecords();
        routeJobs(JobRoute::PdfFiles, pdfPattern());
    }
    void TearDown() override {
        printer().KillDoc();
        routeJobs(JobRoute::Discard);
        resetJobRecords();
        resetCurrentPrinter();
    }

    QString pdfPattern() const { return folder_.filePath(QStringLiteral("sheet.pdf")); }
    QString job(int number) const { return numberedPath(pdfPattern(), number); }

    static void textAt(double x, double y, const QString& text) {
        printer().setCurrentX(x);
        printer().setCurrentY(y);
        printer().print(text);
    }

    // The single page of job 1, read back.
    PdfPage onlyPage() const {
        const std::vector<PdfPage> pages = testing::readPdfWords(job(1));
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? PdfPage{} : pages.front();
    }

private:
    QTemporaryDir folder_;
};

struct FontCase {
    const char* word;
    double size;
    bool bold;
    bool italic;
    double x;
    double y;
};

TEST_F(PrinterPdf, TextBoxesMatchTheMeasuredWidthAndHeightAndStartAtTheCurrentPosition) {
    const FontCase cases[] = {
        {"Bezeichnung", 10, false, false, 900, 2738},
        {"Seil-Datenblatt", 16, false, false, 4830, 1900},
        {"Dauerstrombelastbarkeit", 9, true, false, 900, 9660},
        {"Druckdatum:", 7, false, false, 800, 14100},
        {"Firmenanschrift", 10, false, true, 7000, 790},
    };
    struct Measured {
        double width;
        double height;
    };
    std::vector<Measured> measured;
    for (const FontCase& text : cases) {
        printer().setFontSize(text.size);
        printer().setFontBold(text.bold);
        printer().setFontItalic(text.italic);
        const QString word = QString::fromLatin1(text.word);
        measured.push_back({printer().textWidth(word), printer().textHeight(word)});
        textAt(text.x, text.y, word);
    }
    printer().EndDoc();

    const PdfPage page = onlyPage();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].word);
        const std::vector<PdfWord> words = testing::wordsNamed(page, QString::fromLatin1(cases[i].word));
        ASSERT_EQ(words.size(), 1u);
        EXPECT_NEAR(words[0].xMin, cases[i].x / kTwipsPerPoint, kPointsTolerance);
        EXPECT_NEAR(words[0].yMin, cases[i].y / kTwipsPerPoint, kPointsTolerance);
        EXPECT_NEAR(words[0].xMax - words[0].xMin, measured[i].width / kTwipsPerPoint, kPointsTolerance);
        EXPECT_NEAR(words[0].yMax - words[0].yMin, measured[i].height / kTwipsPerPoint, kPointsTolerance);
    }
}

TEST_F(PrinterPdf, PrintMovesToTheStartOfTheNextLine) {
    printer().setCurrentX(3000);
    printer().setCurrentY(5000);
    const double height = printer().textHeight(QStringLiteral("Zeile"));
    printer().print(QStringLiteral("Zeile"));
    printer().print(QStringLiteral("Folgezeile"));
    EXPECT_EQ(printer().currentX(), 0.0);
    EXPECT_DOUBLE_EQ(printer().currentY(), 5000 + 2 * height);
    printer().EndDoc();

    const PdfPage page = onlyPage();
    const std::vector<PdfWord> next = testing::wordsNamed(page, QStringLiteral("Folgezeile"));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NEAR(next[0].xMin, 0.0, kPointsTolerance);
    EXPECT_NEAR(next[0].yMin, (5000 + height) / kTwipsPerPoint, kPointsTolerance);
}

TEST_F(PrinterPdf, APageBreakTakesEffectOnlyWithTheNextDrawing) {
    textAt(800, 800, QStringLiteral("eins"));
    printer().NewPage();
    printer().EndDoc();
    textAt(800, 800, QStringLiteral("zwei"));
    printer().NewPage();
    textAt(800, 800, QStringLiteral("drei"));
    printer().NewPage();
    printer().EndDoc();

    const std::vector<PdfPage> first = testing::readPdfWords(job(1));
    ASSERT_EQ(first.size(), 1u);
    const std::vector<PdfPage> second = testing::readPdfWords(job(2));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(testing::wordsNamed(second[1], QStringLiteral("drei")).size(), 1u);
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].pages, 1);
    EXPECT_EQ(jobs[1].pages, 2);
}

TEST_F(PrinterPdf, EndingWithoutAJobWritesNothing) {
    printer().EndDoc();
    printer().NewPage();
    printer().EndDoc();
    EXPECT_FALSE(printer().hasJob());
    EXPECT_FALSE(QFile::exists(job(1)));
    EXPECT_TRUE(takeFinishedJobs().empty());
}

TEST_F(PrinterPdf, ADroppedJobLeavesNoFileAndNoNumberBehind) {
    textAt(800, 800, QStringLiteral("halb"));
    printer().KillDoc();
    EXPECT_FALSE(QFile::exists(job(1)));
    textAt(800, 800, QStringLiteral("ganz"));
    printer().EndDoc();
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].number, 1);
    EXPECT_EQ(jobs[0].file, job(1));
    EXPECT_EQ(testing::wordsNamed(onlyPage(), QStringLiteral("ganz")).size(), 1u);
}

// Rows of ink in the middle column of the area.
int inkedRows(const QImage& area) {
    int rows = 0;
    for (int y = 0; y < area.height(); ++y)
        if (qGray(area.pixel(area.width() / 2, y)) < 128) ++rows;
    return rows;
}

TEST_F(PrinterPdf, TheLineWidthCountsDevicePixels) {
    printer().setDrawWidth(3);
    printer().line(1440, 2880, 7200, 2880);
    printer().EndDoc();
    printer().setDrawWidth(1);
    printer().line(1440, 2880, 7200, 2880);
    printer().EndDoc();

    // At 600 dots per inch the line lies at y 1200, x 600 to 3000.
    const QRect around(1700, 1180, 200, 40);
    const QImage thick = testing::renderPdfPage(job(1), 1, 600, around);
    const QImage thin = testing::renderPdfPage(job(2), 1, 600, around);
    ASSERT_FALSE(thick.isNull());
    ASSERT_FALSE(thin.isNull());
    EXPECT_EQ(inkedRows(thick), 3);
    EXPECT_EQ(inkedRows(thin), 1);
}

TEST_F(PrinterPdf, LandscapeTurnsTheA4Page) {
    EXPECT_EQ(printer().orientation(), 1);
    printer().setOrientation(2);
    textAt(800, 800, QStringLiteral("quer"));
    printer().EndDoc();
    printer().setOrientation(1);
    textAt(800, 800, QStringLiteral("hoch"));
    printer().EndDoc();

    const std::vector<PdfPage> landscape = testing::readPdfWords(job(1));
    const std::vector<PdfPage> portrait = testing::readPdfWords(job(2));
    ASSERT_EQ(landscape.size(), 1u);
    ASSERT_EQ(portrait.size(), 1u);
    EXPECT_NEAR(landscape[0].width, 842, 1);
    EXPECT_NEAR(landscape[0].height, 595, 1);
    EXPECT_NEAR(portrait[0].width, 595, 1);
    EXPECT_NEAR(portrait[0].height, 842, 1);
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].orientation, 2);
    EXPECT_EQ(jobs[1].orientation, 1);
}

TEST_F(PrinterPdf, AFolderThatTakesNoFilesRefusesTheJobWithError482) {
    routeJobs(JobRoute::PdfFiles, QStringLiteral("/nonexistent-folder/sheet.pdf"));
    try {
        printer().line(0, 0, 100, 100);
        FAIL() << "no error";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), 482);
    }
    EXPECT_FALSE(printer().hasJob());
}

}  // namespace
}  // namespace zelvik::printing
