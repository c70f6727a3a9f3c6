#include "sheet_fixture.h"

#include "support/golden_file.h"
#include "support/pdf_tools.h"

#include <cmath>

namespace zelvik::print_test {
namespace {

using browse_test::kBusbarTable;
using browse_test::kConductorTable;
using browse_test::kEnglish;

constexpr double kPointsTolerance = 0.5;

class SheetGolden : public SheetTest {
protected:
    static void showGermanConductor() { showRecord(kConductorTable, 1); }

    static void showEnglishBusbar() {
        core::state().Sprache_Ausdruck = kEnglish;
        core::state().Sprache_Benutzeroberflaeche = kEnglish;
        showRecord(kBusbarTable, 0, 2);
    }

    // The sheet on the printer as a PDF: every text the recording drew stands
    // at its place, its line centred where the recording centred it.
    void expectPdfLikeRecording(const QStringList& calls) {
        QTemporaryDir folder;
        printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("sheet.pdf")));
        printing::printer().setOrientation(1);
        print::Datenblatt_zeichnen(printing::printer());
        printing::printer().EndDoc();
        const std::vector<testing::PdfPage> pages = testing::readPdfWords(folder.filePath(QStringLiteral("sheet-1.pdf")));
        ASSERT_EQ(pages.size(), 1u);
        for (const DrawnText& drawn : drawnTexts(calls)) {
            const QStringList words = drawn.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty()) continue;
            SCOPED_TRACE(drawn.text.toStdString());
            const bool title = drawn.font.startsWith(QStringLiteral("Arial 16"));
            const double leadingBlanks = drawn.text.indexOf(words.first()) * 3.0;
            bool found = false;
            for (const testing::PdfWord& word : testing::wordsNamed(pages[0], words.first())) {
                const double centre = (word.yMin + word.yMax) / 2.0;
                const double left = word.xMin - drawn.x / 20.0;
                // The title is centred on x 5700 by its real width; the recording's model width differs.
                const bool xFits = title || (left > -kPointsTolerance && left < leadingBlanks + kPointsTolerance);
                found = found || (xFits && std::abs(centre - drawn.centreY / 20.0) < kPointsTolerance);
            }
            EXPECT_TRUE(found) << "not at " << drawn.x << ", " << drawn.centreY;
        }
    }
};

TEST_F(SheetGolden, AConductorInGermanDrawsItsSheetAsDesigned) {
    showGermanConductor();
    const QStringList calls = recordedSheet();
    testing::expectSameLines(calls, testing::golden(__FILE__, "conductor_german.txt", calls));
    expectPdfLikeRecording(calls);
}

TEST_F(SheetGolden, ABusbarInEnglishDrawsItsSheetAsDesigned) {
    showEnglishBusbar();
    const QStringList calls = recordedSheet();
    testing::expectSameLines(calls, testing::golden(__FILE__, "busbar_english.txt", calls));
    expectPdfLikeRecording(calls);
}

TEST_F(SheetGolden, TheTitleIsCentredOnItsBoxLessAHundredTwips) {
    showGermanConductor();
    QTemporaryDir folder;
    printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("sheet.pdf")));
    print::Datenblatt_zeichnen(printing::printer());
    printing::printer().EndDoc();
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(folder.filePath(QStringLiteral("sheet-1.pdf")));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<testing::PdfWord> title = testing::wordsNamed(pages[0], QStringLiteral("Seil-Datenblatt"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR((title[0].xMin + title[0].xMax) / 2.0, 5700 / 20.0, kPointsTolerance);
    EXPECT_NEAR((title[0].yMin + title[0].yMax) / 2.0, 2100 / 20.0, kPointsTolerance);
}

}  // namespace
}  // namespace zelvik::print_test
