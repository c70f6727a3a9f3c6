#include "app/form1_event_map.h"

#include "started_program.h"

#include "conductor_db/sample_database.h"
#include "conductor_db/table_navigation.h"
#include "core/program_state.h"
#include "editing/protected_actions.h"
#include "main_window/form1.h"
#include "main_window/input_keys.h"
#include "platform/dialogs/message_box.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/form_slot.h"
#include "search/search_buttons.h"
#include "search/search_input.h"
#include "support/file_dialog_answers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvik {
namespace {

// The window alone binds nothing; the event map gives it exactly the handlers it has.
TEST(Form1EventMap, TheBareWindowRunsNoHandler) {
    forms::FormSlot<Form1> slot;
    const Form1& w = slot();
    EXPECT_FALSE(w.Command1.onClick);
    EXPECT_FALSE(w.HScroll1.onChange);
    EXPECT_FALSE(w.onLoad);
    slot.reset();
    forms::collectRetiredForms();
}

TEST(Form1EventMap, BindsHandlersWhereTheWindowHasThem) {
    forms::FormSlot<Form1> slot;
    slot.setPreparation(app::bindForm1Events);
    Form1& w = slot();
    for (const forms::CommandButton* button : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5,
                                               &w.Command6, &w.Command7, &w.Befehl1, &w.Befehl2, &w.Befehl5,
                                               &w.Befehl6, &w.Befehl7, &w.Befehl8, &w.Befehl9, &w.Befehl10,
                                               &w.Befehl4, &w.Befehl11, &w.Befehl3(1), &w.Befehl3(2)})
        EXPECT_TRUE(button->onClick) << button->displayName().toStdString();
    EXPECT_TRUE(w.Command2.onKeyPress);
    for (int index = 1; index <= 63; ++index)
        EXPECT_TRUE(w.Option1(index).onClick) << index;
    EXPECT_FALSE(w.Option1(0).onClick);
    for (const forms::ComboBox* list : {&w.Combo1, &w.Combo2, &w.Combo3})
        EXPECT_TRUE(list->onClick) << list->name().toStdString();
    EXPECT_TRUE(w.Combo2.onKeyPress && w.Combo3.onKeyPress);
    EXPECT_FALSE(w.Combo1.onKeyPress);
    EXPECT_TRUE(w.HScroll1.onChange);

    int boxesWithKeys = 0;
    for (const forms::Control* control : w.controls()) {
        const auto* box = dynamic_cast<const forms::TextBox*>(control);
        if (box != nullptr && box->onKeyPress)
            ++boxesWithKeys;
    }
    EXPECT_EQ(boxesWithKeys, 48 + 4);
    EXPECT_FALSE(w.Text2.onKeyPress);
    EXPECT_FALSE(w.Text17.onKeyPress);
    EXPECT_FALSE(w.Text33.onKeyPress);

    for (const char* item : {"m_Import_Tab_Plendor80", "m_Import_Leiter_Plendor80", "m_Import_Leiter_Plendor65",
                             "mIn_akt_tab", "mSuchabfrage_einfach", "mSuchabfrage_erweitert"})
        EXPECT_FALSE(w.controlAs<forms::MenuItem>(QString::fromLatin1(item)).onClick) << item;
    for (const char* item : {"m_conductortables", "m_Import_Tab_Plendor65", "mVollbildein", "mInfo1", "mBeenden"})
        EXPECT_TRUE(w.controlAs<forms::MenuItem>(QString::fromLatin1(item)).onClick) << item;
    slot.reset();
    forms::collectRetiredForms();
}

}  // namespace
}  // namespace zelvik

// Each control's bound handler does that control's own work: one effect a
// user would see, for every control the event map binds, so that two swapped
// bindings fail here.
namespace zelvik::app {
namespace {

constexpr int kNo = forms::kNoIndex;
constexpr std::int16_t kEnter = 13;
constexpr std::int16_t kCapitalL = 76;

// What the handlers showed: modal windows (closed at once) and message boxes
// (answered "No" where they ask, else "OK").
class Seen : public forms::ModalLoop, public dialogs::MessageBoxPresenter {
public:
    Seen() : previousLoop_(forms::installModalLoop(this)), previousBoxes_(dialogs::installMessageBoxPresenter(this)) {}
    ~Seen() override {
        dialogs::installMessageBoxPresenter(previousBoxes_);
        forms::installModalLoop(previousLoop_);
    }
    Seen(const Seen&) = delete;
    Seen& operator=(const Seen&) = delete;

    void runWhileShown(forms::Form& form) override {
        windows << form.name();
        form.hide();
    }
    void closed(forms::Form&) override {}

    int present(const dialogs::MessageBoxRequest& request) override {
        boxes << request.prompt;
        return (request.style & dialogs::box::YesNo) == dialogs::box::YesNo ? dialogs::box::AnswerNo
                                                                            : dialogs::box::AnswerOk;
    }

    QStringList windows;
    QStringList boxes;

private:
    forms::ModalLoop* previousLoop_;
    dialogs::MessageBoxPresenter* previousBoxes_;
};

struct World {
    Form1& form;
    core::ProgramState& state;
    Seen& seen;
    testing::FileDialogAnswers& files;
    const testing::FakeSystem& system;
};

enum class Event { Click, KeyL, Scroll, SelectEntry0, SelectEntry2, SelectEntry4 };

struct WorkCase {
    const char* control;
    int index;
    Event event;
    void (*prepare)(World&);  // nullptr: the record shown in browse mode
    QString (*observe)(const World&);
    const char* expected;
};

void PrintTo(const WorkCase& row, std::ostream* out) { *out << row.control << "(" << row.index << ")"; }

QString number(std::int16_t value) { return QString::number(value); }
QString firstWindow(const World& w) { return w.seen.windows.value(0, QStringLiteral("<none>")); }
// The first line of the first box.
QString firstBox(const World& w) {
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    return w.seen.boxes.isEmpty() ? QStringLiteral("<none>") : w.seen.boxes.front().section(lineEnd, 0, 0);
}
QString table(const World& w) { return w.state.aktuelle_Tabelle; }
QString deletionMode(const World& w) { return number(w.state.Tabelle_loeschen_Modus); }
QString editKind(const World& w) { return number(w.state.Aenderungsmodus); }
QString tableKind(const World& w) { return number(w.state.Tabellenart); }
QString preview(const World& w) { return number(w.state.Druckvorschau_Option); }
QString fullScreen(const World& w) { return number(w.state.Vollbild_Option); }
QString logo(const World& w) { return number(w.state.Firmenlogo_Option); }
QString interfaceLanguage(const World& w) { return number(w.state.Sprache_Benutzeroberflaeche); }
QString printLanguage(const World& w) { return number(w.state.Sprache_Ausdruck); }
QString openedDocument(const World& w) {
    const QString opened = w.system.openedDocuments.value(0);
    if (opened.endsWith(w.state.Benutzerhandbuch_DE)) return QStringLiteral("user manual");
    if (opened.endsWith(w.state.Kurzbeschreibung_DE)) return QStringLiteral("short description");
    return opened;
}

void inChooser(World&) {
    table_navigation::Command1_Click();
    core::state().aktuelle_Tabelle.clear();
}
void inDeletionMode(World& w) {
    inChooser(w);
    table_navigation::Command4_Click();
}
// Edit mode with a new first designation typed in.
void editingWithNewName(World& w) {
    editing::Aenderung_anfordern(1, 3);
    w.form.Text1.setText(QStringLiteral("GEÄNDERT"));
}
QString designation(const World& w) {
    return w.form.Bezeichnung1.caption() == QStringLiteral("GEÄNDERT") ? QStringLiteral("stored")
                                                                        : QStringLiteral("kept");
}

#define STATE_BEFORE(field, value) [](World& w) { w.state.field = value; }

const WorkCase kWork[] = {
    // the table chooser
    {"Option1", 1, Event::Click, inChooser, table, conductor_db::kSampleConductorTable},
    {"Combo1", kNo, Event::SelectEntry0,
     [](World& w) {
         inChooser(w);
         w.form.Combo1.clear();
         w.form.Combo1.addItem(QString::fromUtf8(conductor_db::kSampleConductorTable));
     },
     table, conductor_db::kSampleConductorTable},
    {"Command1", kNo, Event::Click, nullptr,
     [](const World& w) { return w.form.Picture1.visible() ? QStringLiteral("chooser") : QStringLiteral("record"); },
     "chooser"},
    {"Command3", kNo, Event::Click, inChooser, firstWindow, "Form6"},
    {"Command4", kNo, Event::Click, inChooser, deletionMode, "-1"},
    {"Command5", kNo, Event::Click, inDeletionMode, deletionMode, "0"},
    {"Command6", kNo, Event::Click, inDeletionMode, firstBox, "Wählen Sie zunächst die Seiltabelle aus"},
    {"Command7", kNo, Event::Click, nullptr, firstBox, "Wollen Sie das Programm wirklich beenden? "},
    {"HScroll1", kNo, Event::Scroll, nullptr, [](const World& w) { return number(w.state.Datensatzposition); }, "1"},
    // the button bar
    {"Befehl1", kNo, Event::Click, nullptr, firstBox, "Das aktuell angezeigte Seil wurde "},
    {"Befehl2", kNo, Event::Click, nullptr, firstBox, "Wollen Sie wirklich das aktuell angezeigte Seil"},
    {"Befehl7", kNo, Event::Click, nullptr, editKind, "1"},
    {"Command2", kNo, Event::Click, nullptr, editKind, "2"},
    {"Befehl5", kNo, Event::Click, nullptr, editKind, "3"},
    {"Command2", kNo, Event::KeyL, nullptr,
     [](const World& w) { return w.form.Command2.visible() ? QStringLiteral("shown") : QStringLiteral("hidden"); },
     "hidden"},
    {"Befehl6", kNo, Event::Click, nullptr, firstWindow, "Form7"},
    {"Befehl9", kNo, Event::Click, editingWithNewName, designation, "stored"},
    {"Befehl10", kNo, Event::Click, editingWithNewName, designation, "stored"},
    {"Befehl8", kNo, Event::Click, editingWithNewName, designation, "kept"},
    {"Befehl4", kNo, Event::Click, nullptr, [](const World& w) { return w.form.Bezeichnung57.caption(); },
     "Eingabe der Suchkriterien  - Zeichen für beliebigen Platzhalter =  * "},
    {"Befehl11", kNo, Event::Click,
     [](World& w) {
         search::Seil_suchen_eingabe();
         search::setSearchOptionItems(w.form, false);
     },
     [](const World& w) {
         return w.form.mSuchabfrage_einfach.enabled() ? QStringLiteral("options on") : QStringLiteral("options off");
     },
     "options on"},
    // the data sheet
    {"Befehl3", 1, Event::Click, nullptr, [](const World& w) { return number(w.state.Materialtabelle_Modus); }, "12"},
    {"Befehl3", 2, Event::Click, nullptr, [](const World& w) { return number(w.state.Materialtabelle_Modus); }, "22"},
    {"Combo3", kNo, Event::SelectEntry4, editingWithNewName, [](const World& w) { return number(w.state.Leiterart); }, "4"},
    {"Combo2", kNo, Event::SelectEntry2, editingWithNewName, [](const World& w) { return number(w.state.Leiteroberflaeche); },
     "2"},
    // the menus
    {"m_conductortables", kNo, Event::Click, STATE_BEFORE(Tabellenart, 2), tableKind, "1"},
    {"m_TBBtables", kNo, Event::Click, STATE_BEFORE(Tabellenart, 1), tableKind, "2"},
    {"m_Import_Tab_Plendor65", kNo, Event::Click, [](World& w) { w.files.answers.push_back(std::nullopt); },
     [](const World& w) { return QString::number(w.files.requests.size()); }, "1"},
    {"mSuchAccessSeildaten", kNo, Event::Click, nullptr, firstWindow, "Form5"},
    {"mPasswort_aendern", kNo, Event::Click, nullptr, firstWindow, "Form4"},
    {"mPasswort_deactivate", kNo, Event::Click, nullptr, firstWindow, "Form3"},
    {"mPasswort_activate", kNo, Event::Click, nullptr,
     [](const World& w) { return number(w.state.Passwortschutz_aus); }, "0"},
    {"mDruckerauswahl", kNo, Event::Click, nullptr, firstWindow, "frm_printer_select"},
    {"mDruckvorschau_aus", kNo, Event::Click, STATE_BEFORE(Druckvorschau_Option, 1), preview, "2"},
    {"mDruckvorschau_ein", kNo, Event::Click, STATE_BEFORE(Druckvorschau_Option, 2), preview, "1"},
    {"mVollbildaus", kNo, Event::Click, STATE_BEFORE(Vollbild_Option, 1), fullScreen, "2"},
    {"mVollbildein", kNo, Event::Click, STATE_BEFORE(Vollbild_Option, 2), fullScreen, "1"},
    {"mFirmenlogo_ausgeben", kNo, Event::Click, STATE_BEFORE(Firmenlogo_Option, 2), logo, "1"},
    {"mFirmenlogo_nicht_ausgeben", kNo, Event::Click, STATE_BEFORE(Firmenlogo_Option, 1), logo, "2"},
    {"mFirmenlogo_anzeigen", kNo, Event::Click, nullptr, firstWindow, "Form8"},
    {"m_userinterface_english", kNo, Event::Click, STATE_BEFORE(Sprache_Benutzeroberflaeche, 1), interfaceLanguage,
     "2"},
    {"m_userinterface_german", kNo, Event::Click, STATE_BEFORE(Sprache_Benutzeroberflaeche, 2), interfaceLanguage,
     "1"},
    {"m_printer_german", kNo, Event::Click, STATE_BEFORE(Sprache_Ausdruck, 2), printLanguage, "1"},
    {"m_printer_english", kNo, Event::Click, STATE_BEFORE(Sprache_Ausdruck, 1), printLanguage, "2"},
    {"m_sprachwahlprogrammstart", kNo, Event::Click, [](World& w) { w.form.m_sprachwahlprogrammstart.setChecked(false); },
     [](const World& w) { return number(w.state.ShowDialog_Flag); }, "-1"},
    {"muserbook", kNo, Event::Click, nullptr, openedDocument, "user manual"},
    {"mshortdescription", kNo, Event::Click, nullptr, openedDocument, "short description"},
    {"mInfo1", kNo, Event::Click, nullptr, firstWindow, "Form2"},
    {"mBeenden", kNo, Event::Click, nullptr, firstBox, "Wollen Sie das Programm wirklich beenden? "},
};

#undef STATE_BEFORE

// The event a user's action raises, run through what the window has bound.
void raise(forms::Control& control, Event event) {
    if (event == Event::SelectEntry0 || event == Event::SelectEntry2 || event == Event::SelectEntry4) {
        const int entry = event == Event::SelectEntry0 ? 0 : event == Event::SelectEntry2 ? 2 : 4;
        dynamic_cast<forms::ComboBox&>(control).setListIndex(entry);
    } else if (event == Event::Scroll) {
        dynamic_cast<forms::ScrollBar&>(control).setValue(1);
    } else if (event == Event::KeyL) {
        std::int16_t key = kCapitalL;
        dynamic_cast<forms::CommandButton&>(control).onKeyPress(key);
    } else if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) {
        button->onClick();
    } else if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
        option->onClick();
    } else if (auto* list = dynamic_cast<forms::ComboBox*>(&control)) {
        list->onClick();
    } else {
        dynamic_cast<forms::MenuItem&>(control).onClick();
    }
}

// The starter database's conductor table, its first record shown, German,
// with the protection off so that the protected buttons enter edit mode.
class Form1EventWork : public testing::StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        startIn(1);
        core::state().Passwortschutz_aus = core::flag::True;
        table_navigation::Option1_Click(1);
    }

    World world() { return {form1(), core::state(), seen, files, system}; }

    Seen seen;
    testing::FileDialogAnswers files;
};

class EachControlsWork : public Form1EventWork, public ::testing::WithParamInterface<WorkCase> {};

TEST_P(EachControlsWork, TheBoundHandlerDoesThatControlsWork) {
    const WorkCase& row = GetParam();
    World w = world();
    ASSERT_EQ(core::state().aktuelle_Tabelle, QString::fromUtf8(conductor_db::kSampleConductorTable));
    if (row.prepare) row.prepare(w);
    seen.windows.clear();
    seen.boxes.clear();
    system.openedDocuments.clear();
    raise(*w.form.findControl(QString::fromLatin1(row.control), row.index), row.event);
    EXPECT_EQ(row.observe(w), QString::fromUtf8(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Form1, EachControlsWork, ::testing::ValuesIn(kWork));

// Enter in a box or list walks on from that very box: its bound key handler
// lands where the walk from it does.
TEST_F(Form1EventWork, EachBoxsKeyHandlerWalksOnFromThatBox) {
    const auto nameOf = [](const forms::Control* control) {
        return control ? control->displayName().toStdString() : std::string("<none>");
    };
    Form1& form = form1();
    editing::Aenderung_anfordern(1, 3);
    int boxes = 0;
    for (forms::Control* control : form.controls()) {
        std::function<void(std::int16_t&)> keyPress;
        if (auto* box = dynamic_cast<forms::TextBox*>(control)) keyPress = box->onKeyPress;
        if (auto* list = dynamic_cast<forms::ComboBox*>(control)) keyPress = list->onKeyPress;
        if (!keyPress) continue;
        SCOPED_TRACE(control->displayName().toStdString());
        if (control->container() == &form.SSTab3) form.SSTab3.setTab(control->page());
        if (!control->canTakeFocus()) continue;  // not in a conductor table's layout
        ++boxes;
        control->setFocus();
        std::int16_t direct = kEnter;
        field_panel::Eingabetaste_behandeln(form, *control, direct);
        const forms::Control* walkedTo = form.activeControl();
        if (control->container() == &form.SSTab3) form.SSTab3.setTab(control->page());
        control->setFocus();
        std::int16_t bound = kEnter;
        keyPress(bound);
        EXPECT_EQ(nameOf(form.activeControl()), nameOf(walkedTo));
        EXPECT_EQ(bound, direct);
    }
    EXPECT_GT(boxes, 40);
}

}  // namespace
}  // namespace zelvik::app
