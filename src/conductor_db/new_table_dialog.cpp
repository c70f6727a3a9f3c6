/*
 * Asks for the name of a new table and creates it. Each change of the text box updates
 * `Neuer_Tabellenname`, and OK checks that name, first by its spelling alone and then against the
 * database. A refusal shows its message and leaves the dialog open, while a successful creation
 * unloads it. The shared program state supplies the table kind, language and window mode, and
 * carries the final name to the code that creates the table.
 */
#include "conductor_db/new_table_dialog.h"

#include "conductor_db/database_opening.h"
#include "core/form_captions.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/db/database.h"
#include "platform/dialogs/message_box.h"

namespace zelvik {

namespace {

constexpr int kClientWidth = 7545;
constexpr int kClientHeight = 1335;
// Limits the typed text only; the busbar prefix is added later, so 50 typed characters can become
// a name of 55.
constexpr int kNameLength = 50;

// Offset from the main window in window mode, and the fixed place in full-screen mode.
constexpr int kOffsetLeft = 4700;
constexpr int kOffsetTop = 6800;
constexpr int kFullScreenLeft = 6300;
constexpr int kFullScreenTop = 8300;

// `name` must be the one the control was given in the class, because `buildFromDesign` uses the
// control it finds without a check.
struct DesignRow {
    const char* name;
    forms::Bounds bounds;
    int tabIndex;
};

constexpr DesignRow kDesign[] = {
    {"Label1", {324, 70, 6200, 252}, 2},
    {"Text17", {288, 350, 7000, 360}, 3},
    {"Befehl11", {288, 830, 1335, 375}, 0},
    {"Befehl8", {1800, 830, 1695, 375}, 1},
};

// The English title's doubled blank is the program's own, as users know it; kept.
constexpr core::FormCaption kCaptions[] = {
    {nullptr, "Neue Tabelle anlegen", "Create new  table"},
    {"Befehl11", "OK", "OK"},
    {"Befehl8", "Abbrechen", "Cancel"},
    {"Label1", "Geben sie nachfolgend den neuen Tabellen-Namen ein:", "Enter the name for the new table:"},
};

}  // namespace

Form6::Form6() : forms::Form(QStringLiteral("Form6")) {
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    Text17.onChange = [this] { Text17_Change(); };
    Befehl11.onClick = [this] { Befehl11_Click(); };
    Befehl8.onClick = [this] { Befehl8_Click(); };
    setDefaultButton(&Befehl11);
    setCancelControl(&Befehl8);
}

// Unloads here, while the controls and `Neuer_Tabellenname` still exist; by the time the base
// class destructor runs, they are gone.
Form6::~Form6() { forceUnload(); }

void Form6::buildFromDesign() {
    for (const DesignRow& row : kDesign) findControl(QString::fromLatin1(row.name))->setBounds(row.bounds);
    setTabOrderFromDesign(kDesign);
    Befehl11.setCaption(QStringLiteral("OK"));
    Befehl8.setCaption(QStringLiteral("Cancel"));
    Text17.setMaxLength(kNameLength);
    forms::FontSpec nameFont;
    nameFont.size = 9.75;
    nameFont.bold = true;
    Text17.setFont(nameFont);
    Text17.setForeColor(forms::colour::Blue);
}

// The name is cleared because it follows the text box only on a change: OK pressed before any
// typing must find it empty.
void Form6::Form_Load() {
    setCaptions();
    Neuer_Tabellenname.clear();
    place();
}

void Form6::setCaptions() { core::setFormCaptions(*this, kCaptions); }

// Only option 2 follows the main window: with that at left 1000 and top 500, the dialog goes to
// 5700 and 7300. Other values use the fixed place.
void Form6::place() {
    if (core::state().Vollbild_Option == 2) {
        const Form1& main = form1();
        setLeft(main.left() + kOffsetLeft);
        setTop(main.top() + kOffsetTop);
    } else {
        setLeft(kFullScreenLeft);
        setTop(kFullScreenTop);
    }
}

// The tab order begins with Befehl11, so the text box is given the focus explicitly.
void Form6::Form_Activate() {
    if (Text17.canTakeFocus()) Text17.setFocus();
}

// Trimming here makes a name of blanks alone count as empty when OK is pressed.
void Form6::Text17_Change() { Neuer_Tabellenname = Trim(Text17.text()); }

// The prefix check must see the name as typed: after `finalTableName` a busbar table's name begins
// with "TBB" itself and would be refused.
void Form6::Befehl11_Click() {
    if (Neuer_Tabellenname.isEmpty()) return refuse(conductor_db::NameRefusal::Empty);
    if (conductor_db::typesBusbarPrefix(Neuer_Tabellenname)) return refuse(conductor_db::NameRefusal::ReservedPrefix);
    if (const QString unusable = conductor_db::unusableCharacters(Neuer_Tabellenname); !unusable.isEmpty())
        return refuse(conductor_db::NameRefusal::UnusableCharacters, unusable);
    Neuer_Tabellenname = conductor_db::finalTableName(Neuer_Tabellenname, core::state().Tabellenart);
    checkAndCreate();
}

// Runs as a single step under the error trap. `created` becomes true only after the last call, so
// a name in use and an error on the way both leave it false.
void Form6::checkAndCreate() {
    bool created = false;
    const core::StepsOutcome outcome = core::runNumberedSteps(
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("Form6_Befehl11_Click")),
        {{0, [this, &created] {
              {
                  // This block releases the database before `Seiltabelle_anlegen` opens it again
                  // for itself.
                  db::Database database = conductor_db::Datenbank_oeffnen();
                  if (conductor_db::tableNameInUse(database.tableDefs(), Neuer_Tabellenname)) {
                      refuse(conductor_db::NameRefusal::InUse);
                      return;
                  }
              }
              // Must be set before the next call, which reads the table name from the state.
              core::state().aktuelle_Tabelle = UCase(Neuer_Tabellenname);
              conductor_db::Seiltabelle_anlegen();
              created = true;
          }}});
    // If a busbar name kept its prefix after a failure, the next OK would refuse it as a typed
    // prefix. The form is left alone once the program has ended or the dialog is unloaded.
    if (created) {
        unload();
    } else if (outcome != core::StepsOutcome::ProgramEnded && isLoaded()) {
        // A failed attempt leaves the typed name as it was, without the busbar prefix.
        Text17_Change();
    }
}

// For a name in use this is already the final name, so a busbar table is shown with its prefix.
void Form6::refuse(conductor_db::NameRefusal refusal) { refuse(refusal, Neuer_Tabellenname); }

// A name with unusable characters stays in the box, to be corrected.
void Form6::refuse(conductor_db::NameRefusal refusal, const QString& shown) {
    // Composed before the box is cleared, since `shown` may refer to `Neuer_Tabellenname`, which
    // follows the box.
    const conductor_db::RefusalMessage message =
        conductor_db::refusalMessage(refusal, core::state().Sprache_Benutzeroberflaeche, shown);
    // Without a text in the current language no message box appears, but the input is still
    // handled below.
    if (!message.text.isEmpty()) {
        core::state().Meldungstext = message.text;
        dialogs::MsgBox(message.text, dialogs::box::Critical, message.title);
    }
    if (refusal != conductor_db::NameRefusal::UnusableCharacters) Text17.setText(QString());
    if (Text17.canTakeFocus()) Text17.setFocus();
}

void Form6::Befehl8_Click() { unload(); }

forms::FormSlot<Form6>& form6Slot() {
    static forms::FormSlot<Form6> slot;
    return slot;
}

}  // namespace zelvik
