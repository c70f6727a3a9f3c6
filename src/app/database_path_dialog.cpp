#include "app/database_path_dialog.h"

#include "app/startup.h"
#include "conductor_db/record_browsing.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_navigation.h"
#include "core/form_centring.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/unhandled_error.h"
#include "main_window/form1.h"
#include "main_window/form1_tab_order.h"
#include "platform/basic/numbered_error.h"

#include <QFileInfo>

#include <optional>

namespace zelvik {

namespace {

constexpr int kClientWidth = 15030;
constexpr int kClientHeight = 1620;
constexpr forms::Colour kSilver = 0xC0C0C0;
// The Linux counterpart of the system drive's root the dialog opens in.
constexpr const char* kInitialFolder = "/";

struct DesignRow {
    const char* name;
    forms::Bounds bounds;
    int tabIndex;
    bool bold;
    const char* caption;
};

constexpr DesignRow kDesign[] = {
    {"Bezeichnung1", {225, 100, 11670, 285}, 0, true, "##"},
    {"Bezeichnung2", {180, 400, 14685, 465}, 2, true, ""},
    {"Befehl3", {180, 1100, 4575, 375}, 3, false, "&Pfad kontrollieren bzw. neuen Pfad festlegen"},
    {"Befehl2", {4980, 1100, 1275, 375}, 1, false, "&Zurück"},
};

// The English texts' wording and blanks ("( *.mdb)", "Presently definition")
// are the window's own as users know it; kept.
constexpr core::InterfaceText kWindowTitle{
    "Verzeichnispfad der Access-Seildaten festlegen",
    "Select path and file name of the MS Access conductor data file ( *.mdb)"};
constexpr core::InterfaceText kHeading{"Name und Pfad der Access-Seildaten sind wie folgt festgelegt :",
                                       "Presently definition of file name and path:"};
constexpr core::InterfaceText kBack{"Zurück", "Back"};
constexpr core::InterfaceText kChoose{"Pfad kontrollieren bzw. neuen Pfad festlegen", "Select new path and file name"};
constexpr core::InterfaceText kFileDialogTitle{
    "Pfad für Access-Seildaten festlegen ...",
    "Select path and file name for MS Access conductor data file (*.mdb) ..."};
constexpr core::InterfaceText kFileType{"MS Access-Datenbank (*.mdb)", "MS Access-Database (*.mdb)"};
constexpr core::InterfaceText kStartTitle{"Seildaten", "Conductor data"};

// Another interface language leaves the caption as it is.
void setCaptionIn(forms::Control& control, const core::InterfaceText& text) {
    if (const std::optional<QString> caption = core::inInterfaceLanguage(text)) control.setCaption(*caption);
}

QString shownPath() { return QLatin1Char(' ') + core::state().Seildatei_pfad; }

}  // namespace

Form5::Form5() : forms::Form(QStringLiteral("Form5")) {
    setCaption(QStringLiteral("#"));
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    Befehl3.onClick = [this] { Befehl3_Click(); };
    Befehl2.onClick = [this] { Befehl2_Click(); };
    setCancelControl(&Befehl2);
}

Form5::~Form5() { forceUnload(); }

void Form5::buildFromDesign() {
    forms::FontSpec font;
    font.bold = true;
    setFont(font);
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        control.setBounds(row.bounds);
        font.bold = row.bold;
        control.setFont(font);
        control.setCaption(QString::fromUtf8(row.caption));
    }
    setTabOrderFromDesign(kDesign);
    Bezeichnung1.setBackColor(kSilver);
    Bezeichnung1.setForeColor(forms::colour::Black);
    Bezeichnung2.setBackColor(forms::colour::WindowBackground);
    Bezeichnung2.setForeColor(forms::colour::WindowText);
}

void Form5::Form_Load() {
    setCaptions();
    place();
}

void Form5::setCaptions() {
    // Another interface language leaves the design's captions, the path's too.
    const std::optional<QString> title = core::inInterfaceLanguage(kWindowTitle);
    if (!title) return;
    setCaption(*title);
    setCaptionIn(Bezeichnung1, kHeading);
    Bezeichnung2.setCaption(shownPath());
    setCaptionIn(Befehl2, kBack);
    setCaptionIn(Befehl3, kChoose);
}

void Form5::place() { centreDialog(*this, form1()); }

void Form5::prepareFileDialog() {
    CommonDialog1.cancelError = true;
    if (const std::optional<QString> title = core::inInterfaceLanguage(kFileDialogTitle))
        CommonDialog1.dialogTitle = *title;
    if (const std::optional<QString> fileType = core::inInterfaceLanguage(kFileType))
        CommonDialog1.filter = *fileType + QStringLiteral("|*.mdb");
    CommonDialog1.filterIndex = 1;
    CommonDialog1.initDir = QString::fromLatin1(kInitialFolder);
    CommonDialog1.fileName = QStringLiteral("*.mdb");
}

void Form5::Befehl3_Click() {
    core::ProgramState& s = core::state();
    const QString remembered = s.Seildatei_pfad;
    try {
        prepareFileDialog();
        CommonDialog1.showSave();
        useChosenDatabase();
    } catch (const NumberedError& error) {
        if (error.number() == error_number::CancelPressed) return;
        core::showUnhandledError(QStringLiteral("form5_befehl3_click"), error.number());
        s.Seildatei_pfad = remembered;
    }
}

void Form5::useChosenDatabase() {
    core::ProgramState& s = core::state();
    s.Seildatei_pfad = withDatabaseExtension(CommonDialog1.fileName);
    // A failed write is not reported: the chosen path holds for this run all the same.
    core::settings::writeIni(core::settings::IniKey::Seildatenbankaccess, s.Seildatei_pfad);
    Bezeichnung2.setCaption(shownPath());
    refresh();
    app::S00_Start_Programminitialisierung();
    showChooserForNewDatabase();
}

void Form5::Befehl2_Click() { unload(); }

forms::FormSlot<Form5>& form5Slot() {
    static forms::FormSlot<Form5> slot;
    return slot;
}

QString withDatabaseExtension(const QString& path) {
    return QFileInfo(path).fileName().contains(QLatin1Char('.')) ? path : path + QStringLiteral(".mdb");
}

void showChooserForNewDatabase() {
    core::ProgramState& s = core::state();
    Form1& form = form1();
    // Cleared first: browse mode puts the current table's name into the title label.
    s.aktuelle_Tabelle.clear();
    // A deletion begun in the old file must not go on in the new one.
    table_navigation::leaveDeletionMode();
    conductor_db::Anzeigemodus_herstellen();
    s.Aenderungsmodus = 0;
    s.Anzeigequelle = 0;
    setCaptionIn(form.Bezeichnung57, kStartTitle);
    conductor_db::Seilanzeige_loeschen();
    form.Bezeichnung20(0).setCaption(QStringLiteral("0"));
    form.Bezeichnung20(1).setCaption(QStringLiteral("0"));
    for (int index = 1; index <= conductor_db::kChooserButtons; ++index) form.Option1(index).setValue(false);
    for (forms::MenuItem* kind : {&form.m_conductortables, &form.m_TBBtables}) {
        kind->setVisible(true);
        kind->setEnabled(true);
    }
    form.Picture1.setVisible(true);
    focusTableChooser(form);
}

}  // namespace zelvik
