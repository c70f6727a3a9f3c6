#include "overview_fixture.h"

#include "support/golden_file.h"
#include "support/pdf_tools.h"

#include <QRegularExpression>

#include <cmath>

namespace zelvik::print_test {
namespace {

using browse_test::kBusbarTable;
using browse_test::kConductorTable;
using browse_test::kEnglish;
using browse_test::kGerman;

constexpr double kPointsTolerance = 1.0;
constexpr int kRulingDotsPerInch = 600;
// A blank of the face that stands in for Arial, in ems.
constexpr double kBlankEms = 0.2778;
// A landscape A4 page at that resolution, in pixels.
constexpr int kPageWidthPixels = 7016;
constexpr int kPageHeightPixels = 4961;

struct GoldenCase {
    const char* file;
    std::int16_t sprache;
    std::int16_t tabellenart;
};

constexpr GoldenCase kCases[] = {
    {"overview_conductor_german.txt", kGerman, 1},
    {"overview_conductor_english.txt", kEnglish, 1},
    {"overview_busbar_german.txt", kGerman, 2},
    {"overview_busbar_english.txt", kEnglish, 2},
};

// One text of the recording: where its words are centred (or where the
// first begins, for the four texts placed by their left edge) and the top
// of its line.
struct PlacedText {
    QString text;
    double x;
    double top;
    bool leftEdge;
};

std::vector<PlacedText> placedTexts(const QStringList& calls) {
    static const QRegularExpression leadingBlanks(QStringLiteral("^ +"));
    static const QRegularExpression trailingBlanks(QStringLiteral(" +$"));
    std::vector<PlacedText> texts;
    for (const DrawnText& drawn : drawnTexts(calls)) {
        const QString& text = drawn.text;
        const double size = drawn.font.section(QLatin1Char(' '), 1, 1).toDouble();
        const double top = drawn.centreY - size * 10.0;
        const bool leftEdge = drawn.x == 450 || drawn.x == 500 || drawn.x == 14350 || drawn.x == 14450;
        // The recording measures half an em (size x 10 twips) a character;
        // the words of a text with blanks at its ends stand off its middle.
        const qsizetype leading = text.size() - QString(text).remove(leadingBlanks).size();
        const qsizetype trailing = text.size() - QString(text).remove(trailingBlanks).size();
        const double blank = kBlankEms * size * 20.0;
        const double centre = drawn.x + text.size() * size * 5.0 + (leading - trailing) * blank / 2.0;
        texts.push_back({text, leftEdge ? drawn.x + leading * blank : centre, top, leftEdge});
    }
    return texts;
}

// Whether the words of the text stand on one line of the page as placed.
bool standsOnPage(const testing::PdfPage& page, const PlacedText& placed) {
    const QStringList words = placed.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const testing::PdfWord& first : testing::wordsNamed(page, words.first())) {
        if (std::abs(first.yMin - placed.top / 20.0) > kPointsTolerance) continue;
        for (const testing::PdfWord& last : testing::wordsNamed(page, words.last())) {
            if (last.yMin != first.yMin || last.xMax < first.xMax) continue;
            const double x = placed.leftEdge ? first.xMin : (first.xMin + last.xMax) / 2.0;
            const bool fits = std::abs(x - placed.x / 20.0) < kPointsTolerance;
            if (fits) return true;
        }
    }
    return false;
}

int pixels(double twips) { return static_cast<int>(twips * kRulingDotsPerInch / 1440.0); }

// One row of pixels across the page at y (for the vertical lines) or one
// column at x (for the horizontal ones), at the ruling's resolution.
QImage strip(const QString& file, bool vertical, double atTwips) {
    const int at = pixels(atTwips);
    return testing::renderPdfPage(file, 1, kRulingDotsPerInch,
                                  vertical ? QRect(0, at, kPageWidthPixels, 1) : QRect(at, 0, 1, kPageHeightPixels));
}

// Dark pixels of the strip within six pixels of the line.
int thicknessIn(const QImage& strip, bool vertical, double acrossTwips) {
    const int across = pixels(acrossTwips);
    int dark = 0;
    for (int offset = -6; offset <= 6; ++offset) {
        const QPoint point = vertical ? QPoint(across + offset, 0) : QPoint(0, across + offset);
        dark += qGray(strip.pixel(point)) < 128 ? 1 : 0;
    }
    return dark;
}

class OverviewGolden : public OverviewTest, public ::testing::WithParamInterface<GoldenCase> {
protected:
    void SetUp() override {
        OverviewTest::SetUp();
        core::state().Sprache_Ausdruck = GetParam().sprache;
        showRecord(GetParam().tabellenart == 1 ? kConductorTable : kBusbarTable, 0, GetParam().tabellenart);
    }

    // The same overview on the printer as a PDF: one page, landscape, every
    // text where the recording placed it, and the ruling with its widths.
    void expectPdfLikeRecording(const QStringList& calls) {
        QTemporaryDir folder;
        printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("overview.pdf")));
        print::Ausdruck_aktuelle_Seiltabelle();
        const QString file = folder.filePath(QStringLiteral("overview-1.pdf"));
        const std::vector<testing::PdfPage> pages = testing::readPdfWords(file);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_GT(pages[0].width, pages[0].height);
        for (const PlacedText& placed : placedTexts(calls)) {
            if (placed.text.trimmed().isEmpty()) continue;
            EXPECT_TRUE(standsOnPage(pages[0], placed)) << placed.text.toStdString() << " not at " << placed.x << ", "
                                                        << placed.top;
        }
        expectRuling(file, calls);
    }

    // Each line of the recording is on the page, three pixels wide for line
    // width 3 and one or two for width 1, where nothing crosses it: in the
    // band above the headings and in an empty row band for the column lines,
    // right of column 11's texts for the others.
    static void expectRuling(const QString& file, const QStringList& calls) {
        const QImage strips[] = {strip(file, true, 1450), strip(file, true, 6025), strip(file, false, 15300)};
        for (const QImage& image : strips) ASSERT_FALSE(image.isNull());
        static const QRegularExpression pattern(QStringLiteral("^line (\\S+) (\\S+) (\\S+) (\\S+) width=(\\d)"));
        int lines = 0;
        for (const QString& call : calls) {
            const QRegularExpressionMatch match = pattern.match(call);
            if (!match.hasMatch()) continue;
            ++lines;
            const bool vertical = match.captured(1) == match.captured(3);
            const double across = match.captured(vertical ? 1 : 2).toDouble();
            for (int index = vertical ? 0 : 2; index < (vertical ? 2 : 3); ++index) {
                const int thickness = thicknessIn(strips[index], vertical, across);
                if (match.captured(5) == QLatin1String("3"))
                    EXPECT_EQ(thickness, 3) << call.toStdString() << " in strip " << index;
                else
                    EXPECT_TRUE(thickness >= 1 && thickness <= 2) << call.toStdString() << " in strip " << index << ": " << thickness;
            }
        }
        EXPECT_EQ(lines, 44);
    }
};

TEST_P(OverviewGolden, OnePageDrawnAsDesignedAndPrintedAlike) {
    const QStringList calls = recordedOverview();
    testing::expectSameLines(calls, testing::golden(__FILE__, GetParam().file, calls));
    expectPdfLikeRecording(calls);
}

INSTANTIATE_TEST_SUITE_P(FourCases, OverviewGolden, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace zelvik::print_test
