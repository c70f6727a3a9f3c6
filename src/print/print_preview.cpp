#include "print/print_preview.h"

#include "core/error_handler.h"
#include "core/form_captions.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/wait_cursor.h"
#include "platform/printing/picture_surface.h"
#include "platform/printing/printer.h"
#include "print/data_sheet_drawing.h"
#include "print/pdf_printer_texts.h"
#include "print/printer_select_dialog.h"

namespace zelvik {

namespace {

constexpr int kOuterWidth = 12150;
constexpr int kOuterHeight = 9120;
constexpr forms::Colour kLightGrey = 0xC0C0C0;
// Each step of the bar moves the page by 80 twips: 100 brings its bottom edge into view.
constexpr int kTwipsPerStep = 80;

struct DesignRow {
    const char* name;
    forms::Bounds bounds;
};

constexpr DesignRow kDesign[] = {
    {"Picture3", {0, 0, 11200, 15800}},
    {"VScroll1", {11760, 15, 255, 8170}},
    {"Picture2", {11760, 8190, 250, 250}},
};

constexpr core::FormCaption kCaptions[] = {
    {nullptr, "Druckvorschau", "Print preview"},
    {"mPrint", "Drucken", "Print"},
    {"mDruckereinrichtung", "Drucker einrichten", "Printer configuration"},
    {"mback", "Zurück", "Back"},
};

}  // namespace

Form10b::Form10b() : forms::Form(QStringLiteral("Form10b")) {
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    mPrint.onClick = [this] { mPrint_Click(); };
    mDruckereinrichtung.onClick = [this] { mDruckereinrichtung_Click(); };
    mback.onClick = [this] { mback_Click(); };
    setCancelControl(&mback);
}

Form10b::~Form10b() { forceUnload(); }

void Form10b::buildFromDesign() {
    for (const DesignRow& row : kDesign) findControl(QString::fromLatin1(row.name))->setBounds(row.bounds);
    core::setFormCaptions(*this, kCaptions, 1);
    setBackColor(kLightGrey);
    Picture3.setBackColor(forms::colour::White);
    Picture2.setBackColor(forms::colour::Menu);
    Picture2.setBorderStyle(forms::BorderStyle::None);
    VScroll1.setMin(0);
    VScroll1.setMax(100);
    VScroll1.setSmallChange(5);
    VScroll1.setLargeChange(25);
}

void Form10b::Form_Load() {
    Form10b_Beschriftungen_setzen();
    Picture3.setBorderStyle(forms::BorderStyle::None);
    Picture3.setLeft(0);
    Picture3.setTop(0);
    setWindowState(forms::WindowState::Normal);
    const Form1& main = form1();
    move(main.left(), main.top(), kOuterWidth, kOuterHeight);
    VScroll1.setLeft(11760);
    VScroll1.setHeight(8170);
    Picture2.setLeft(11760);
    Picture2.setTop(8190);
    Picture3.setVisible(true);
    printing::PictureSurface page(Picture3);
    print::Datenblatt_zeichnen(page);
    refresh();
}

void Form10b::Form10b_Beschriftungen_setzen() { core::setFormCaptions(*this, kCaptions); }

void Form10b::VScroll1_Change() { Picture3.setTop(-kTwipsPerStep * VScroll1.value()); }

void Form10b::mPrint_Click() {
    const forms::WaitCursor hourglass(*this);
    print::preparePdfPrinter(print::dataSheetPdfName());
    print::Datenblatt_zeichnen(printing::printer());
    try {
        printing::printer().EndDoc();
    } catch (const NumberedError& error) {
        // The page did not go out: say so, and let the user go on.
        core::ProgramState& s = core::state();
        s.Fehler_modul = QStringLiteral("Modul_Print");
        s.Fehler_prozedur = QStringLiteral("Form10b_mPrint_Click");
        s.Fehler_datei = s.Seildatei_pfad;
        core::Zentrale_Fehlerbehandlung(error.number(), 3, s.Fehler_modul, s.Fehler_prozedur, s.Fehler_datei);
    }
}

// The sheet stays as drawn; its next print goes to the printer current then.
void Form10b::mDruckereinrichtung_Click() { showPrinterChoice(); }

void Form10b::mback_Click() { unload(); }

forms::FormSlot<Form10b>& form10bSlot() {
    static forms::FormSlot<Form10b> slot;
    return slot;
}

}  // namespace zelvik
