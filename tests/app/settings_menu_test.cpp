#include "app/language_dialog.h"
#include "started_program.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "support/file_permissions_bind_root.h"
#include "support/message_box_script.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace zelvik::app {
namespace {

using core::ProgramState;
using testing::ScriptedModalLoop;

constexpr const char* kUserStore = "MultiLang";
const QString kGermanTitle = QStringLiteral("Seil- und Stromschienen-Datenbank");

// What follows the save, each seen by its own effect.
enum class FollowUp { None, RelistTables, LayOutWindow, InterfaceTexts, Relabel };

struct StartValue {
    const char* section;  // kUserStore: the per-user store
    const char* key;
    const char* text;
};

struct ItemCase {
    const char* item;
    StartValue startsWith;  // the other value, so that the choice changes something
    std::int16_t ProgramState::*option;
    std::int16_t value;
    QString ProgramState::*twin;  // nullptr: none
    const char* section;
    const char* key;
    const char* savedText;
    std::vector<const char*> checked;
    std::vector<const char*> cleared;
    FollowUp followUp;
};

const ItemCase kItems[] = {
    {"m_conductortables", {"Plendor", "Show_conductor_or_TBB_Tables", "2"}, &ProgramState::Tabellenart, 1,
     &ProgramState::Tabellenart_Text, "Plendor", "Show_conductor_or_TBB_Tables", "1", {}, {}, FollowUp::RelistTables},
    {"m_TBBtables", {"Plendor", "Show_conductor_or_TBB_Tables", "1"}, &ProgramState::Tabellenart, 2,
     &ProgramState::Tabellenart_Text, "Plendor", "Show_conductor_or_TBB_Tables", "2", {}, {}, FollowUp::RelistTables},
    {"mDruckvorschau_aus", {"Plendor", "Druckvorschau", "1"}, &ProgramState::Druckvorschau_Option, 2,
     &ProgramState::Druckvorschau_Text, "Plendor", "Druckvorschau", "2", {"mDruckvorschau_aus"},
     {"mDruckvorschau_ein"}, FollowUp::None},
    {"mDruckvorschau_ein", {"Plendor", "Druckvorschau", "2"}, &ProgramState::Druckvorschau_Option, 1,
     &ProgramState::Druckvorschau_Text, "Plendor", "Druckvorschau", "1", {"mDruckvorschau_ein"},
     {"mDruckvorschau_aus"}, FollowUp::None},
    {"mVollbildaus", {"Seildatei", "Vollbildmodus", "1"}, &ProgramState::Vollbild_Option, 2,
     &ProgramState::Vollbild_Text, "Seildatei", "Vollbildmodus", "2", {"mVollbildaus"}, {"mVollbildein"},
     FollowUp::LayOutWindow},
    {"mVollbildein", {"Seildatei", "Vollbildmodus", "2"}, &ProgramState::Vollbild_Option, 1,
     &ProgramState::Vollbild_Text, "Seildatei", "Vollbildmodus", "1", {"mVollbildein"}, {"mVollbildaus"},
     FollowUp::LayOutWindow},
    {"mFirmenlogo_ausgeben", {"Seildatei", "Firmenlogooption", "2"}, &ProgramState::Firmenlogo_Option, 1,
     &ProgramState::Firmenlogo_Text, "Seildatei", "Firmenlogooption", "1", {"mFirmenlogo_ausgeben"},
     {"mFirmenlogo_nicht_ausgeben"}, FollowUp::None},
    {"mFirmenlogo_nicht_ausgeben", {"Seildatei", "Firmenlogooption", "1"}, &ProgramState::Firmenlogo_Option, 2,
     &ProgramState::Firmenlogo_Text, "Seildatei", "Firmenlogooption", "2", {"mFirmenlogo_nicht_ausgeben"},
     {"mFirmenlogo_ausgeben"}, FollowUp::None},
    {"m_userinterface_english", {kUserStore, "LangId", "1"}, &ProgramState::Sprache_Benutzeroberflaeche, 2, nullptr,
     kUserStore, "LangId", "2", {"m_userinterface_english"}, {"m_userinterface_german"}, FollowUp::InterfaceTexts},
    {"m_userinterface_german", {kUserStore, "LangId", "2"}, &ProgramState::Sprache_Benutzeroberflaeche, 1, nullptr,
     kUserStore, "LangId", "1", {"m_userinterface_german"}, {"m_userinterface_english"}, FollowUp::InterfaceTexts},
    {"m_printer_german", {kUserStore, "LangId_print", "2"}, &ProgramState::Sprache_Ausdruck, 1, nullptr, kUserStore,
     "LangId_print", "1", {"m_printer_german"}, {"m_printer_english"}, FollowUp::Relabel},
    {"m_printer_english", {kUserStore, "LangId_print", "1"}, &ProgramState::Sprache_Ausdruck, 2, nullptr, kUserStore,
     "LangId_print", "2", {"m_printer_english"}, {"m_printer_german"}, FollowUp::Relabel},
    {"m_sprachwahlprogrammstart", {kUserStore, "ShowDialog", "0"}, &ProgramState::ShowDialog_Flag, -1, nullptr,
     kUserStore, "ShowDialog", "-1", {"m_sprachwahlprogrammstart"}, {}, FollowUp::None},
};

void PrintTo(const ItemCase& row, std::ostream* out) { *out << row.item; }

class SettingsMenu : public testing::StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        storeLanguageWithoutDialog(1);
    }

    void store(const StartValue& value) {
        if (value.section == kUserStore)
            storeUserSetting(value.key, QString::fromLatin1(value.text));
        else
            writeIni(value.section, value.key, QString::fromLatin1(value.text));
    }
    QString saved(const char* section, const char* key) const {
        return section == kUserStore ? storedUserSetting(key) : readIni(section, key);
    }

    // A start as the user makes it; a language dialog, where one comes, is
    // confirmed. True when one came.
    bool start() {
        ScriptedModalLoop loop;
        loop.whileOpen = [](forms::Form& form) {
            if (auto* dialog = dynamic_cast<frm_languageselect*>(&form)) dialog->OkButton.userClick();
        };
        S00_Start_Programminitialisierung();
        form1().show();
        return loop.runs > 0;
    }
    bool restart() {
        app::resetProgram();
        return start();
    }

    static void expectMarks(const ItemCase& row) {
        for (const char* name : row.checked) EXPECT_TRUE(menuItem(name).checked()) << name;
        for (const char* name : row.cleared) EXPECT_FALSE(menuItem(name).checked()) << name;
    }
};

class SettingsMenuItem : public SettingsMenu, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(SettingsMenuItem, SetsSavesMarksTakesEffectAndIsReadBackAtTheNextStart) {
    const ItemCase& row = GetParam();
    store(row.startsWith);
    start();
    Form1& form = form1();
    // Left as a mark: only a relabelling of the window puts the caption back.
    form.m_conductortables.setCaption(QStringLiteral("stale"));
    const QString chooserBefore = form.Option1(1).caption();
    const QString captionAtStart = form.caption();

    menuItem(row.item).userChoose();

    const ProgramState& s = core::state();
    EXPECT_EQ(s.*row.option, row.value);
    if (row.twin != nullptr) {
        EXPECT_EQ(s.*row.twin, QString::fromLatin1(row.savedText));
    }
    EXPECT_EQ(saved(row.section, row.key), QString::fromLatin1(row.savedText));
    expectMarks(row);
    EXPECT_EQ(form.caption(), captionAtStart) << "the window keeps the caption of its start";

    const bool relabelled = form.m_conductortables.caption() != QLatin1String("stale");
    EXPECT_EQ(relabelled, row.followUp != FollowUp::None);
    switch (row.followUp) {
    case FollowUp::RelistTables:
        EXPECT_NE(form.Option1(1).caption(), chooserBefore);
        EXPECT_EQ(form.Option1(1).caption(), QString::fromUtf8(row.value == 1 ? conductor_db::kSampleConductorTable
                                                                              : conductor_db::kSampleBusbarTable));
        EXPECT_EQ(form.Label34.caption(), row.value == 1 ? QStringLiteral("Seil-Tabellen")
                                                         : QStringLiteral("Stromschienen-Tabellen"));
        break;
    case FollowUp::LayOutWindow:
        EXPECT_EQ(form.windowState(), row.value == 1 ? forms::WindowState::Maximized : forms::WindowState::Normal);
        EXPECT_EQ(form.Picture1.width(), form.width());
        break;
    case FollowUp::InterfaceTexts:
        EXPECT_EQ(s.Programmname, row.value == 1 ? QStringLiteral("Plendor V.6.1") : QStringLiteral("Zelvik V.6.1"));
        EXPECT_EQ(s.Programmtitel, row.value == 1 ? kGermanTitle : QStringLiteral("Conductor Database"));
        EXPECT_EQ(s.Versionstext, QStringLiteral("Version 6.1"));
        EXPECT_EQ(form.mHilfe.caption(), row.value == 1 ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
        break;
    case FollowUp::Relabel:
    case FollowUp::None:
        break;
    }

    const bool languageDialogShown = restart();
    EXPECT_EQ(core::state().*row.option, row.value);
    expectMarks(row);
    EXPECT_EQ(languageDialogShown, row.option == &ProgramState::ShowDialog_Flag);
}

INSTANTIATE_TEST_SUITE_P(Items, SettingsMenuItem, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.item); });

TEST_F(SettingsMenu, ChoosingTheCheckedItemSavesItsValueAgain) {
    start();
    menuItem("mDruckvorschau_aus").userChoose();
    // Changed behind the program's back: the next choice does not compare, it writes.
    writeIni("Plendor", "Druckvorschau", QStringLiteral("1"));
    core::state().Druckvorschau_Text = QStringLiteral("x");

    menuItem("mDruckvorschau_aus").userChoose();

    EXPECT_EQ(readIni("Plendor", "Druckvorschau"), "2");
    EXPECT_EQ(core::state().Druckvorschau_Text, "2");
    EXPECT_TRUE(menuItem("mDruckvorschau_aus").checked());
    EXPECT_FALSE(menuItem("mDruckvorschau_ein").checked());
}

TEST_F(SettingsMenu, TheLanguageDialogToggleTwiceReturnsToWhereItWas) {
    start();
    ASSERT_FALSE(menuItem("m_sprachwahlprogrammstart").checked());
    menuItem("m_sprachwahlprogrammstart").userChoose();
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::True);
    EXPECT_EQ(storedUserSetting("ShowDialog"), "-1");
    menuItem("m_sprachwahlprogrammstart").userChoose();
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::False);
    EXPECT_EQ(storedUserSetting("ShowDialog"), "0");
    EXPECT_FALSE(menuItem("m_sprachwahlprogrammstart").checked());

    // The toggle goes by its mark, not by the flag.
    menuItem("m_sprachwahlprogrammstart").setChecked(true);
    menuItem("m_sprachwahlprogrammstart").userChoose();
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::False);
    EXPECT_EQ(storedUserSetting("ShowDialog"), "0");
}

TEST_F(SettingsMenu, TheChooserIsListedAnewForEachKindAndTheWindowRelabelled) {
    start();
    Form1& form = form1();
    menuItem("m_TBBtables").userChoose();
    EXPECT_EQ(core::state().Tabellenanzahl, 1);
    EXPECT_TRUE(form.Option1(1).visible());
    EXPECT_FALSE(form.Option1(2).visible());
    EXPECT_EQ(form.Command3.caption(), "Neue Tabelle");

    menuItem("m_userinterface_english").userChoose();
    EXPECT_EQ(form.Command3.caption(), "New busbar table");
    menuItem("m_conductortables").userChoose();
    EXPECT_EQ(form.Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleConductorTable));
    EXPECT_EQ(form.Command3.caption(), "New conductor table");
    EXPECT_EQ(form.Label34.caption(), "Conductor tables");
    EXPECT_EQ(form.caption(), kGermanTitle);
}

TEST_F(SettingsMenu, AFullScreenChangeDuringAnEditKeepsTheEditsBoxesAndState) {
    start();
    Form1& form = form1();
    form.Option1(1).userClick();
    core::state().Passwortschutz_aus = core::flag::True;
    form.Befehl5.userClick();
    ASSERT_EQ(core::state().Aenderungsmodus, 3);
    form.Text1.userType(QStringLiteral("NEU 1"));

    menuItem("mVollbildaus").userChoose();

    EXPECT_EQ(form.windowState(), forms::WindowState::Normal);
    EXPECT_EQ(form.width(), 20490);
    EXPECT_TRUE(form.Text1.visible());
    EXPECT_EQ(form.Text1.text(), "NEU 1");
    EXPECT_FALSE(form.Bezeichnung1.visible());
    EXPECT_EQ(form.Bezeichnung57.caption(), QStringLiteral("Hinzufügen"));
    EXPECT_TRUE(form.Befehl9.visible());
    EXPECT_EQ(core::state().Aenderungsmodus, 3);

    menuItem("mVollbildein").userChoose();
    EXPECT_EQ(form.windowState(), forms::WindowState::Maximized);
    EXPECT_EQ(form.Text1.text(), "NEU 1");
    EXPECT_TRUE(form.Text1.visible());
}

TEST_F(SettingsMenu, AFailedWriteGoesUnnoticedAndTheValueHoldsUntilTheEnd) {
    start();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());

    menuItem("mFirmenlogo_nicht_ausgeben").userChoose();

    EXPECT_EQ(core::state().Firmenlogo_Option, 2);
    EXPECT_TRUE(menuItem("mFirmenlogo_nicht_ausgeben").checked());
    EXPECT_EQ(readIni("Seildatei", "Firmenlogooption"), "<missing>");
}

// A settings file made read-only is refused as a write in place would be: it
// keeps its bytes, and the failure goes as unnoticed as any other.
TEST_F(SettingsMenu, AReadOnlySettingsFileKeepsItsBytesAndTheValueHoldsUntilTheEnd) {
    start();
    QFile settings(iniPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const testing::FilePermissionsBindRoot asAnyUser;
    ASSERT_FALSE(testing::writable(iniPath()));

    menuItem("mFirmenlogo_nicht_ausgeben").userChoose();

    EXPECT_EQ(core::state().Firmenlogo_Option, 2);
    EXPECT_TRUE(menuItem("mFirmenlogo_nicht_ausgeben").checked());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
}

}  // namespace
}  // namespace zelvik::app
