#include "print/overview_page_frame.h"

#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "print/data_sheet_captions.h"
#include "print/overview_headings.h"
#include "print/print_date.h"
#include "print/print_state.h"
#include "print/sheet_text.h"

namespace zelvik::print {

namespace {

using overview::HeadingLine;
using overview::HeadingStyle;

constexpr double kTitleSize = 10;
constexpr double kFooterSize = 9;
constexpr double kHeadingSize = 8;
constexpr int kTitleX = 500;
constexpr int kTitleY = 1000;
constexpr int kDateX = 14450;
constexpr int kDateY = 1100;
constexpr int kPageX = 14350;
constexpr int kPageY = 10500;

constexpr int kThick = 3;
constexpr int kThin = 1;
constexpr int kLeft = 400;
constexpr int kRight = 15400;
constexpr int kTop = 1400;
constexpr int kHeadingFoot = 2900;
constexpr int kBottom = 10400;
constexpr int kColumnLines[] = {800, 3400, 6000, 8400, 9400, 10400, 11400, 12400, 13400, 14400};
constexpr int kFirstRowLine = 3150;
constexpr int kLastRowLine = 10150;
constexpr int kRowHeight = 250;

void printAt(printing::DrawingSurface& target, int x, int y, const QString& text) {
    target.setCurrentX(x);
    target.setCurrentY(y);
    target.print(text);
}

// "Seite 2 von 5", "page 2 from 5": German and English; the English "from"
// is what every overview printed so far says, so it stays.
struct PageWords {
    const char* page;
    const char* of;
};
constexpr PageWords kPageWords[] = {{"Seite ", " von "}, {"page ", " from "}};

QString pageText(std::int16_t sprache) {
    if (sprache != 1 && sprache != 2) return {};
    const PageWords& words = kPageWords[sprache - 1];
    const PrintState& p = printState();
    return QString::fromLatin1(words.page) + integerToText(p.Druckseite) + QString::fromLatin1(words.of) +
           integerToText(p.Druckseitenanzahl);
}

void drawTitleDateAndPage(printing::DrawingSurface& target) {
    const core::ProgramState& s = core::state();
    setSheetFont(target, kTitleSize, false);
    const QString title = Trim(s.aktuelle_Tabelle);
    if (!title.isEmpty()) printAt(target, kTitleX, kTitleY, title);
    setSheetFont(target, kFooterSize, false);
    printAt(target, kDateX, kDateY, printDate());
    setSheetFont(target, kFooterSize, false);
    const QString page = pageText(s.Sprache_Ausdruck);
    if (!page.isEmpty()) printAt(target, kPageX, kPageY, page);
}

void rule(printing::DrawingSurface& target, int width, int x1, int y1, int x2, int y2) {
    target.setDrawWidth(width);
    target.line(x1, y1, x2, y2);
}

void drawRuling(printing::DrawingSurface& target) {
    rule(target, kThick, kLeft, kTop, kLeft, kBottom);
    for (int x : kColumnLines) rule(target, kThin, x, kTop, x, kBottom);
    rule(target, kThick, kRight, kTop, kRight, kBottom);
    rule(target, kThick, kLeft, kTop, kRight, kTop);
    rule(target, kThin, kLeft, kHeadingFoot, kRight, kHeadingFoot);
    for (int y = kFirstRowLine; y <= kLastRowLine; y += kRowHeight) rule(target, kThin, kLeft, y, kRight, y);
    rule(target, kThick, kLeft, kBottom, kRight, kBottom);
}

void setHeadingFont(printing::DrawingSurface& target, HeadingStyle style) {
    setSheetFont(target, kHeadingSize, style != HeadingStyle::Unit);
    if (style == HeadingStyle::BoldUpright) target.setFontItalic(false);
    if (style == HeadingStyle::BoldItalic || style == HeadingStyle::Unit) target.setFontItalic(true);
}

void drawHeading(printing::DrawingSurface& target, const HeadingLine& line, std::int16_t sprache) {
    QString text;
    if (line.captionEntry != 0) {
        text = Datenblatt_Beschriftung(line.captionEntry);
    } else if (const char* words = overview::headingWords(line, sprache)) {
        text = QString::fromUtf8(words);
    } else {
        return;
    }
    setHeadingFont(target, line.style);
    if (line.leftEdge)
        printAt(target, line.x, line.y, text);
    else
        printCentredOn(target, line.x, line.y, text);
}

void drawFrame(printing::DrawingSurface& target) {
    const core::ProgramState& s = core::state();
    Datenblatt_Beschriftungen_setzen();
    drawTitleDateAndPage(target);
    drawRuling(target);
    for (const HeadingLine& line : overview::commonHeadings()) drawHeading(target, line, s.Sprache_Ausdruck);
    for (const HeadingLine& line : overview::kindHeadings(s.Tabellenart)) drawHeading(target, line, s.Sprache_Ausdruck);
}

}  // namespace

void Tabellenseite_drucken(printing::DrawingSurface& target) {
    try {
        drawFrame(target);
    } catch (const NumberedError&) {
        // A frame that cannot be finished leaves what it drew; the rows are on the page already.
    }
}

}  // namespace zelvik::print
