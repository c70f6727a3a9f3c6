#include "print/printer_select_dialog.h"

#include "core/form_captions.h"
#include "core/form_centring.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/dialogs/message_box.h"
#include "platform/printing/printer.h"
#include "platform/system/system_services.h"
#include "print/pdf_printer_texts.h"
#include "print/saved_printer.h"

#include <algorithm>
#include <iterator>

namespace zelvik {

namespace {

constexpr int kClientWidth = 7005;
constexpr int kClientHeight = 3225;

struct DesignRow {
    const char* name;
    forms::Bounds bounds;
    int tabIndex;
    const char* caption;  // nullptr: no caption
};

// The design captions are English; they stay for an interface language other than German or English.
constexpr DesignRow kDesign[] = {
    {"lblPrinter", {240, 360, 1815, 255}, 0, "Installed printers:"},
    {"cboPrinter", {240, 720, 6495, 315}, 1, nullptr},
    {"lblInfo", {240, 1080, 6495, 735}, 8,
     "The selected printer is saved in the existing INI file under the section Printer."},
    {"lblIni", {240, 1800, 1215, 255}, 2, "INI file:"},
    {"txtIniFile", {240, 2040, 6495, 315}, 7, nullptr},
    {"cmdReload", {1200, 2640, 1215, 375}, 3, "Reload"},
    {"cmdSave", {2640, 2640, 1215, 375}, 4, "Save"},
    {"cmdTestPrint", {4080, 2640, 1215, 375}, 5, "Test print"},
    {"cmdClose", {5520, 2640, 1215, 375}, 6, "Close"},
};

constexpr const char* kDesignCaption = "Printer selection";

constexpr core::FormCaption kCaptions[] = {
    {nullptr, "Druckerauswahl", "Printer selection"},
    {"lblPrinter", "Installierte Drucker:", "Installed Printer:"},
    {"lblInfo", "Der ausgewaehlte Drucker wird in der vorhandenen INI-Datei im Abschnitt Printer gespeichert.",
     "The selected printer is saved in the existing INI file under the section <Printer>."},
    {"cmdReload", "Neu Laden", "Reload"},
    {"cmdSave", "Speichern", "Save"},
    {"cmdTestPrint", "Testausdruck", "Test print"},
    {"cmdClose", "Schliessen", "Close"},
};

// The dialog's messages are English whatever the interface language, and
// carry the application title.
namespace message {
constexpr const char* SavedPrinterMissing = "The saved printer is no longer installed:\r\n";
constexpr const char* SelectFirst = "Please select a printer first.";
constexpr const char* NotInstalled = "The selected printer is not installed.";
constexpr const char* NotActivated = "The printer could not be activated.";
constexpr const char* Saved = "Printer saved:\r\n";
constexpr const char* IniWriteFailed = "Error writing the INI file.";
constexpr const char* TestNotActivated = "The selected printer could not be activated.";
constexpr const char* TestSent = "Test print sent.";
constexpr const char* PrintError = "Print error: ";
}  // namespace message

void tell(const QString& text, int icon) { dialogs::MsgBox(text, dialogs::box::Ok + icon); }
void tell(const char* text, int icon) { tell(QString::fromUtf8(text), icon); }

// The test page in the fresh printer's font, line under line from the top
// left; false when it went nowhere.
bool printTestPage() {
    print::preparePdfPrinter(print::testPrintPdfName());
    printing::Printer& page = printing::printer();
    const QDateTime now = system::services().now();
    page.print(QStringLiteral("Test print from Kaldris"));
    page.print(QStringLiteral("Active printer: ") + page.deviceName());
    page.print(QStringLiteral("Date/Time: ") + now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    return page.EndDoc();
}

}  // namespace

frm_printer_select::frm_printer_select() : forms::Form(QStringLiteral("frm_printer_select")) {
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    cmdReload.onClick = [this] { cmdReload_Click(); };
    cmdSave.onClick = [this] { cmdSave_Click(); };
    cmdTestPrint.onClick = [this] { cmdTestPrint_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    setCancelControl(&cmdClose);
}

frm_printer_select::~frm_printer_select() { forceUnload(); }

void frm_printer_select::buildFromDesign() {
    setCaption(QString::fromLatin1(kDesignCaption));
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        control.setBounds(row.bounds);
        if (row.caption != nullptr) control.setCaption(QString::fromUtf8(row.caption));
    }
    setTabOrderFromDesign(kDesign);
    txtIniFile.setLocked(true);
}

void frm_printer_select::Form_Load() { LoadPrinterList(); }

void frm_printer_select::Form_Activate() {
    frm_printer_select_Beschriftungen_setzen();
    centreOver(*this, form1());
}

void frm_printer_select::frm_printer_select_Beschriftungen_setzen() { core::setFormCaptions(*this, kCaptions); }

void frm_printer_select::selectEntry(const QString& deviceName) {
    const QStringList& entries = cboPrinter.items();
    const auto match = std::ranges::find_if(
        entries, [&](const QString& entry) { return entry.compare(deviceName, Qt::CaseInsensitive) == 0; });
    if (match != entries.end()) cboPrinter.setListIndex(static_cast<int>(std::distance(entries.begin(), match)));
}

void frm_printer_select::LoadPrinterList() {
    txtIniFile.setText(core::state().INI_Datei);
    print::FillPrinterList(cboPrinter);
    const QString saved = print::GetSavedPrinterName();
    if (Trim(saved).isEmpty()) {
        selectEntry(print::ApplySavedPrinter());
        return;
    }
    selectEntry(saved);
    if (print::PrinterExists(saved))
        print::SetPrinterByName(saved);
    else
        tell(QString::fromUtf8(message::SavedPrinterMissing) + saved, dialogs::box::Exclamation);
}

void frm_printer_select::cmdReload_Click() { LoadPrinterList(); }

void frm_printer_select::cmdSave_Click() {
    if (cboPrinter.listIndex() < 0) return tell(message::SelectFirst, dialogs::box::Exclamation);
    const QString chosen = cboPrinter.text();
    if (!print::PrinterExists(chosen)) return tell(message::NotInstalled, dialogs::box::Critical);
    if (!print::SetPrinterByName(chosen)) return tell(message::NotActivated, dialogs::box::Critical);
    if (!print::SavePrinterName(chosen)) return tell(message::IniWriteFailed, dialogs::box::Critical);
    tell(QString::fromUtf8(message::Saved) + chosen, dialogs::box::Information);
}

void frm_printer_select::cmdTestPrint_Click() {
    if (cboPrinter.listIndex() < 0) return tell(message::SelectFirst, dialogs::box::Exclamation);
    try {
        if (!print::SetPrinterByName(cboPrinter.text())) return tell(message::TestNotActivated, dialogs::box::Critical);
        if (printTestPage()) tell(message::TestSent, dialogs::box::Information);
    } catch (const NumberedError& error) {
        tell(QString::fromUtf8(message::PrintError) + error.description(), dialogs::box::Critical);
    }
}

void frm_printer_select::cmdClose_Click() { unload(); }

forms::FormSlot<frm_printer_select>& frmPrinterSelectSlot() {
    static forms::FormSlot<frm_printer_select> slot;
    return slot;
}

void showPrinterChoice() {
    try {
        frmPrinterSelectSlot()().show(forms::ShowMode::Modal);
    } catch (const NumberedError&) {
        // Both openers pass over whatever goes wrong while the dialog opens.
    }
}

}  // namespace zelvik
