#include "print/print_dialog.h"

#include "core/form_captions.h"
#include "core/form_centring.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/load_picture.h"
#include "platform/forms/wait_cursor.h"
#include "platform/printing/printer.h"
#include "print/all_tables_printout.h"
#include "print/data_sheet_drawing.h"
#include "print/pdf_printer_texts.h"
#include "print/print_preview.h"
#include "print/print_state.h"
#include "print/table_overview.h"

#include <initializer_list>
#include <span>

namespace zelvik {

namespace {

constexpr int kClientWidth = 8535;
constexpr int kClientHeight = 2325;
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr int kPathNotFound = 76;

struct DesignRow {
    const char* name;
    const char* container;  // nullptr: the dialog itself
    forms::Bounds bounds;
};

constexpr DesignRow kDesign[] = {
    {"Picture1", nullptr, {250, 180, 7980, 1450}},
    {"Option4", "Picture1", {250, 50, 7000, 400}},
    {"Option1", "Picture1", {250, 500, 7560, 400}},
    {"Option3", "Picture1", {250, 950, 7200, 400}},
    {"Command1", nullptr, {300, 1800, 1500, 375}},
    {"Command2", nullptr, {1860, 1800, 1400, 375}},
    // Below the client area: it only holds the logo the dialog loads.
    {"Picture2", nullptr, {495, 3240, 5100, 960}},
};

constexpr core::FormCaption kCaptions[] = {
    {nullptr, "Ausdruck von ...", "Select printable data ..."},
    {"Command1", "Drucken", "Print"},
    {"Command2", "Abbrechen", "Cancel"},
    {"Option1", "Übersichts-Tabelle der aktuellen Seil-/Stromschienen-Tabelle bzw. -Abfrage",
     "Summary of the presently selected conductor table"},
    {"Option3", "Übersichts-Tabellen aller Seil-/Stromschienen-Tabellen",
     "Summary of all conductor tables within the database"},
    {"Option4", "Datenblatt des angezeigten Seiles / Stromschiene ", "Data sheet of the presently viewed conductor"},
};

// The window's caption while a printout runs, by Printout.
constexpr core::FormCaption kStatusCaptions[] = {
    {nullptr, "Ausdruck: Tabelle der aktuellen Seiltabelle bzw. -Abfrage mit den wichtigsten Daten",
     "Printing: Summary of the presently selected conductor table"},
    {nullptr, "Ausdruck: Tabellen aller Seiltabellen mit den wichtigsten Daten",
     "Printing: Summary of all conductor tables within the database"},
    {nullptr, "Ausdruck: Datenblatt des angezeigten Seiles ",
     "Printing: Data sheet of the presently viewed conductor with all data"},
};

}  // namespace

Form7::Form7() : forms::Form(QStringLiteral("Form7")) {
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    setCancelControl(&Command2);
}

Form7::~Form7() { forceUnload(); }

void Form7::buildFromDesign() {
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        if (row.container != nullptr) control.placeIn(*findControl(QString::fromLatin1(row.container)));
        control.setBounds(row.bounds);
    }
    core::setFormCaptions(*this, kCaptions, 1);
    Option4.setValue(true);
}

void Form7::Form_Load() {
    // Any failure ends the load silently, the placement included; a logo
    // path whose folder is missing falls back to the data folder's logo.
    try {
        Form7_Beschriftungen_setzen();
        Picture2.setPicture(forms::LoadPicture(core::state().Firmenlogo_pfad));
        centreDialog(*this, form1());
    } catch (const NumberedError& error) {
        core::ProgramState& s = core::state();
        if (error.number() == kPathNotFound)
            s.Firmenlogo_pfad = core::settings::joinPath(s.Datenordner, QString::fromUtf8(core::settings::defaultLogoFile));
    }
}

void Form7::Form7_Beschriftungen_setzen() { core::setFormCaptions(*this, kCaptions); }

void Form7::Command1_Click() {
    core::StepsOutcome outcome = core::StepsOutcome::Completed;
    {
        const forms::WaitCursor hourglass(*this);
        // The printouts report their own failures; these steps report what
        // the printer itself refuses, and the dialog closes all the same.
        const core::ErrorTrap trap =
            core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL_Print"), QStringLiteral("Form7_Command1_Click"));
        outcome = core::runNumberedSteps(trap, {
            {2, [] {
                 printing::printer().requireReachable();
                 print::printState().Druckausrichtung_alt = static_cast<std::int16_t>(printing::printer().orientation());
             }},
            {3, [] { core::state().Druckmodus = 0; }},
            {4, [this] { runChosenPrintout(); }},
        });
        if (outcome != core::StepsOutcome::ProgramEnded)
            outcome = core::runNumberedSteps(trap, {{5, [] { printing::printer().EndDoc(); }}});
    }
    if (outcome != core::StepsOutcome::ProgramEnded) unload();
}

void Form7::runChosenPrintout() {
    core::ProgramState& s = core::state();
    if (Option1.value()) {
        showStatus(Printout::TableOverview, kLandscape);
        print::preparePdfPrinter(s.aktuelle_Tabelle);
        s.Druckmodus = 1;
        print::Ausdruck_aktuelle_Seiltabelle();
    } else if (Option3.value()) {
        showStatus(Printout::AllTables, kLandscape);
        print::preparePdfPrinter(print::allTablesPdfName());
        s.Druckmodus = 3;
        print::Ausdruck_Seildatenbank_gesamt();
    } else if (Option4.value()) {
        showStatus(Printout::DataSheet, kPortrait);
        s.Druckmodus = 4;
        printDataSheet();
    }
}

void Form7::showStatus(Printout printout, int orientation) {
    printing::printer().setOrientation(orientation);
    for (forms::Control* control : std::initializer_list<forms::Control*>{&Picture1, &Command1, &Command2})
        control->setVisible(false);
    core::setFormCaptions(*this, std::span(&kStatusCaptions[static_cast<int>(printout)], 1));
    refresh();
}

void Form7::printDataSheet() {
    print::preparePdfPrinter(print::dataSheetPdfName());
    switch (core::state().Druckvorschau_Option) {
    case 1:
        form10bSlot()().show(forms::ShowMode::Modal);
        break;
    case 2:
        print::Datenblatt_zeichnen(printing::printer());
        printing::printer().EndDoc();
        printing::printer().setOrientation(print::printState().Druckausrichtung_alt);
        break;
    default:
        break;
    }
}

void Form7::Command2_Click() { unload(); }

forms::FormSlot<Form7>& form7Slot() {
    static forms::FormSlot<Form7> slot;
    return slot;
}

}  // namespace zelvik
