#include "print/data_sheet_drawing.h"

#include "core/error_handler.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "platform/forms/picture_box.h"
#include "platform/printing/printer.h"
#include "print/data_sheet_captions.h"
#include "print/data_sheet_layout.h"
#include "print/data_sheet_values.h"
#include "print/logo_dialog.h"
#include "print/print_date.h"
#include "print/print_state.h"
#include "print/sheet_text.h"

namespace zelvik::print {

namespace {

constexpr int kPrinterLineWidth = 3;
constexpr double kBlockLabelSize = 9;
constexpr double kTextSize = 10;
constexpr double kTitleSize = 16;
constexpr double kPrintDateSize = 7;

void drawBox(printing::DrawingSurface& target, const sheet::Box& box) { target.box(box.x1, box.y1, box.x2, box.y2); }

QString labelText(const sheet::Label& label) {
    const QString& caption = Datenblatt_Beschriftung(label.entry);
    return label.colon ? caption + QLatin1Char(':') : caption;
}

void drawVerticals(printing::DrawingSurface& target, const sheet::Block& block) {
    for (const sheet::VerticalLine& line : block.verticals) target.line(line.x, line.y1, line.x, line.y2);
}

void drawHorizontals(printing::DrawingSurface& target, const sheet::Block& block) {
    for (int y : block.horizontals) target.line(sheet::kLeftEdge, y, sheet::kRightEdge, y);
}

void drawLabels(printing::DrawingSurface& target, const sheet::Block& block) {
    for (const sheet::Label& label : block.labels) printCentredOnLine(target, label.x, label.y, labelText(label));
}

void drawUnits(printing::DrawingSurface& target, const sheet::Block& block) {
    for (const sheet::Unit& unit : block.units) printCentredOnLine(target, unit.x, unit.y, QString::fromUtf8(unit.text));
}

void drawHeader(printing::DrawingSurface& target) {
    const core::ProgramState& s = core::state();
    drawBox(target, sheet::kHeaderBox);
    setSheetFont(target, kTextSize, false);
    const QString* lines[] = {&s.Firmenadresse_Zeile1, &s.Firmenadresse_Zeile2, &s.Firmenadresse_Zeile3};
    for (int i = 0; i < 3; ++i) printCentredOnLine(target, sheet::kAddressX, sheet::kAddressY[i], *lines[i]);
}

void drawLogo(printing::DrawingSurface& target) {
    if (core::state().Firmenlogo_Option != 1) return;
    PrintState& p = printState();
    p.Logo_Links = sheet::kLogo[0];
    p.Logo_Oben = sheet::kLogo[1];
    p.Logo_Breite = sheet::kLogo[2];
    p.Logo_Hoehe = sheet::kLogo[3];
    Logo_zeichnen(form8Slot()().Picture1, target);
}

void drawTitle(printing::DrawingSurface& target) {
    drawBox(target, sheet::kTitleBox);
    setSheetFont(target, kTitleSize, false);
    target.setFontItalic(false);
    const QString& title = Datenblatt_Beschriftung(1);
    target.setCurrentX(sheet::kTitleCentreX - target.textWidth(title) / 2.0);
    target.setCurrentY(sheet::kTitleCentreY - target.textHeight(title) / 2.0);
    target.print(title);
}

void drawIdentification(printing::DrawingSurface& target) {
    const sheet::Block& block = sheet::identification();
    drawBox(target, block.box);
    drawHorizontals(target, block);
    drawVerticals(target, block);
    setSheetFont(target, kTextSize, false);
    drawLabels(target, block);
}

void drawBlock(printing::DrawingSurface& target, const sheet::Block& block) {
    drawBox(target, block.box);
    drawVerticals(target, block);
    setSheetFont(target, kTextSize, true);
    printCentredOnLine(target, 900, block.headingY, Datenblatt_Beschriftung(block.headingEntry));
    setSheetFont(target, kBlockLabelSize, false);
    drawLabels(target, block);
    drawUnits(target, block);
    drawHorizontals(target, block);
}

void drawPrintDate(printing::DrawingSurface& target) {
    setSheetFont(target, kPrintDateSize, false);
    target.setCurrentX(sheet::kPrintDateX);
    target.setCurrentY(sheet::kPrintDateTop);
    target.print(printDateText(core::state().Sprache_Ausdruck));
}

}  // namespace

void Logo_zeichnen(const forms::PictureBox& source, printing::DrawingSurface& target) {
    const PrintState& p = printState();
    target.paintPicture(source.picture(), p.Logo_Links, p.Logo_Oben, p.Logo_Breite, p.Logo_Hoehe);
}

void Datenblatt_zeichnen(printing::DrawingSurface& target) {
    bool failed = false;
    // A failed step ends the drawing whatever the handler answers: the rest
    // of the sheet would stand on a page that lacks a part.
    const core::ErrorHandler stopAtFirstError = [&failed](std::int32_t number, std::int16_t step, const QString& modul,
                                                          const QString& prozedur, const QString& datei) {
        failed = true;
        const std::int16_t code = core::Zentrale_Fehlerbehandlung(number, step, modul, prozedur, datei);
        return code == core::action::GoOn ? core::action::LeaveProcedure : code;
    };
    const core::StepsOutcome outcome = core::runNumberedSteps(
        core::ErrorTrap::withDatabasePath(QStringLiteral("Modul_Print"), QStringLiteral("Datenblatt_zeichnen")),
        {
            {1, [] { printing::printer().setDrawWidth(kPrinterLineWidth); }},
            {2, [] { Datenblatt_Beschriftungen_setzen(); }},
            {3, [&] { drawHeader(target); }},
            {4, [&] { drawLogo(target); }},
            {5, [&] { drawTitle(target); }},
            {6, [&] { drawIdentification(target); }},
            {7, [&] { for (const sheet::Block& block : sheet::blocks(core::state().Tabellenart)) drawBlock(target, block); }},
            {8, [&] { drawPrintDate(target); }},
            {9, [&] { Ausdruck_Seil_Datenblatt(target); }},
        },
        stopAtFirstError);
    if (failed && outcome != core::StepsOutcome::ProgramEnded) printing::printer().KillDoc();
}

}  // namespace zelvik::print
