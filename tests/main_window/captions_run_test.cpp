#include "captions_fixture.h"

#include "main_window/captions/captions.h"
#include "platform/forms/tab_control.h"

#include <set>

namespace zelvik::captions_test {
namespace {

using captions::Language;
constexpr int kNo = captions::kNoIndex;

QString valueOf(const Form1& window, const captions::CaptionSetting& setting) {
    const QString name = QString::fromLatin1(setting.control);
    if (setting.action == captions::Action::SetPageCaption)
        return window.controlAs<forms::TabControl>(name).tabCaption(setting.index);
    const forms::Control& control = window.controlAs<forms::Control>(name, setting.index);
    if (setting.action == captions::Action::SetCaption)
        return control.caption();
    return control.visible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// --- dispatch by interface language and table kind

class NoInterfaceLanguage : public CaptionsTest, public testing::WithParamInterface<std::int16_t> {};

// Without a language only the material rows move.
TEST_P(NoInterfaceLanguage, SetsNoTextAndOnlyPlacesTheRows) {
    std::set<QString> materialRows;
    for (const captions::MaterialRowTop& row : captions::materialRowTops())
        materialRows.insert(control(row.control, row.index).displayName());
    for (const std::int16_t tableKind : {kConductorTables, kBusbarTables}) {
        const Snapshot before = snapshot(window());
        core::state().Leiterart = 2;
        run(GetParam(), tableKind);
        for (const QString& changed : differences(before, snapshot(window())))
            EXPECT_TRUE(materialRows.count(changed)) << changed.toStdString() << " changed";
        EXPECT_EQ(control("Text60").top(), tableKind == kConductorTables ? 2200 : 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, NoInterfaceLanguage, testing::Values(0, 3, -1));

struct NoKindCase {
    Language language;
    std::int16_t tableKind;
};

class NoTableKind : public CaptionsTest, public testing::WithParamInterface<NoKindCase> {};

// The common captions are set; chooser texts, page captions, rows and places keep what they had.
TEST_P(NoTableKind, SetsOnlyTheCommonCaptions) {
    const auto [language, tableKind] = GetParam();
    std::vector<QString> before;
    for (const auto step : {captions::conductorTableCaptions(), captions::busbarTableCaptions()}) {
        for (const captions::CaptionSetting& setting : step)
            before.push_back(valueOf(window(), setting));
    }
    const Snapshot fresh = snapshot(window());

    run(languageCode(language), tableKind);

    std::size_t position = 0;
    for (const auto step : {captions::conductorTableCaptions(), captions::busbarTableCaptions()}) {
        for (const captions::CaptionSetting& setting : step) {
            EXPECT_EQ(valueOf(window(), setting), before[position++])
                << setting.control << "(" << setting.index << ")";
        }
    }
    const Snapshot after = snapshot(window());
    for (const captions::MaterialRowTop& row : captions::materialRowTops()) {
        const QString name = control(row.control, row.index).displayName();
        EXPECT_EQ(after.at(name), fresh.at(name)) << name.toStdString();
    }
    for (const captions::CaptionSetting& setting : captions::commonCaptions()) {
        if (setting.textIn(language) != nullptr)
            expectApplied(window(), setting, language);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, NoTableKind,
                         testing::Values(NoKindCase{Language::German, 0}, NoKindCase{Language::English, 3}),
                         [](const auto& info) {
                             return std::string(languageName(info.param.language)) + "Kind" +
                                    std::to_string(info.param.tableKind);
                         });

// --- repeated runs

struct RepeatCase {
    std::int16_t language;
    std::int16_t tableKind;
};

class RepeatedRun : public CaptionsTest, public testing::WithParamInterface<RepeatCase> {};

// A second run, even after the printout language changed, leaves the window as one run did.
TEST_P(RepeatedRun, ChangesNothingFurther) {
    const auto [language, tableKind] = GetParam();
    core::state().Leiterart = 1;
    core::state().Leiteroberflaeche = 2;
    core::state().Sprache_Ausdruck = 1;
    run(language, tableKind);
    const Snapshot once = snapshot(window());
    core::state().Sprache_Ausdruck = 2;
    run(language, tableKind);
    EXPECT_EQ(differences(once, snapshot(window())), std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Values, RepeatedRun,
                         testing::Values(RepeatCase{kGerman, kConductorTables}, RepeatCase{kEnglish, kBusbarTables},
                                         RepeatCase{kEnglish, 0}, RepeatCase{0, kBusbarTables}));

struct NamedControl {
    const char* name;
    int index;
};

// The items only the English step names: a run that starts in German shows
// their design texts, English gives them English ones, which a later German
// run keeps; the printout-language heading, named only by German, reads
// "Ausdruck" in both.
TEST_F(CaptionsTest, ItemsOfOneLanguageOnlyKeepTheirLastText) {
    const NamedControl englishOnly[] = {{"m_userinterface_german", kNo}, {"m_userinterface_english", kNo}};
    std::vector<QString> design;
    for (const NamedControl& item : englishOnly)
        design.push_back(control(item.name, item.index).caption());

    run(kGerman, kConductorTables);
    for (std::size_t i = 0; i < std::size(englishOnly); ++i)
        EXPECT_EQ(control(englishOnly[i].name, englishOnly[i].index).caption(), design[i]) << englishOnly[i].name;

    run(kEnglish, kConductorTables);
    EXPECT_EQ(control("mPrintlanguage").caption(), QStringLiteral("Ausdruck"));
    run(kGerman, kConductorTables);
    EXPECT_EQ(control("m_userinterface_german").caption(), QStringLiteral("German"));
    EXPECT_EQ(control("m_userinterface_english").caption(), QStringLiteral("English"));
    EXPECT_EQ(control("mPrintlanguage").caption(), QStringLiteral("Ausdruck"));
}

// The criteria captions of the search panel name the boxes in the
// invalid-input message: German again after a switch back from English.
TEST_F(CaptionsTest, SearchPanelCriteriaFollowTheLanguageBothWays) {
    const NamedControl criteria[] = {{"Bezeichnung21", 67}, {"Bezeichnung21", 68}, {"Bezeichnung21", 86},
                                     {"Bezeichnung21", 87}, {"Bezeichnung21", 88}};
    const char* const german[] = {"Bezeichnung 1:", "Bezeichnung 2:", "Norm:", "gültig von (Jahr):", "bis (Jahr):"};
    const char* const english[] = {"identificator 1:", "identificator 2:", "standard:", "valid from (year):",
                                   "-till (year):"};
    for (const std::int16_t language : {kGerman, kEnglish, kGerman}) {
        run(language, kConductorTables);
        for (std::size_t i = 0; i < std::size(criteria); ++i)
            EXPECT_EQ(control(criteria[i].name, criteria[i].index).caption(),
                      QString::fromUtf8(language == kGerman ? german[i] : english[i]));
    }
}

// Menu items no step names keep their German design captions in English.
TEST_F(CaptionsTest, UnnamedMenuItemsKeepTheirDesignCaptions) {
    const char* const untouched[] = {"mDruckerauswahl",          "mImport_Export",
                                     "m_Import_Tab",             "m_Import_Tab_Plendor65",
                                     "m_Import_Tab_Plendor80",   "m_Import_Leiter",
                                     "m_Import_Leiter_Plendor65", "m_Import_Leiter_Plendor80"};
    std::vector<QString> design;
    for (const char* name : untouched)
        design.push_back(control(name).caption());
    run(kEnglish, kBusbarTables);
    for (std::size_t i = 0; i < std::size(untouched); ++i)
        EXPECT_EQ(control(untouched[i]).caption(), design[i]) << untouched[i];
    EXPECT_EQ(control("mDruckerauswahl").caption(), QStringLiteral("Druckerauswahl"));
}

// --- texts spelled out, blanks, typos and units as the window shows them

struct LiteralCase {
    std::int16_t language;
    std::int16_t tableKind;
    const char* control;
    int index;
    const char* expected;
};

constexpr LiteralCase kLiterals[] = {
    {kGerman, kConductorTables, "Command2", kNo, "-ändern && hinzufügen"},
    {kEnglish, kConductorTables, "Befehl9", kNo, "Confirm additition"},
    {kGerman, kConductorTables, "mFirmenlogo_ausgeben", kNo, "bei Ausdruck Seildatenblatt ausgeben "},
    {kGerman, kConductorTables, "mIn_akt_tab", kNo, "... in aktueller &Seilgruppe mit einfacher Suchabfrage"},
    {kEnglish, kConductorTables, "mSuchAccessSeildaten", kNo,
     "Select path and file name of conductor data file (*.mdb)..."},
    {kGerman, kConductorTables, "Bezeichnung21", 42, "gültig von (Jahr):"},
    {kEnglish, kConductorTables, "Bezeichnung21", 24, "mm^2"},
    {kGerman, kConductorTables, "Bezeichnung21", 8, "Seildurchmesser:"},
    {kGerman, kConductorTables, "Bezeichnung21", 10, "Seilgewicht:"},
    {kGerman, kBusbarTables, "Bezeichnung21", 8, "Außendurchmesser:"},
    {kGerman, kBusbarTables, "Bezeichnung21", 10, "Gewicht:"},
    {kGerman, kConductorTables, "Bezeichnung21", 6, "Wandstärke:"},
    {kEnglish, kConductorTables, "Bezeichnung21", 6, "material thickness:"},
    {kEnglish, kBusbarTables, "Bezeichnung21", 6, "material thickness"},
    {kGerman, kConductorTables, "Bezeichnung21", 102, "( falls bekannt )"},
    {kEnglish, kConductorTables, "Bezeichnung21", 102, "(if known)"},
    {kEnglish, kBusbarTables, "Bezeichnung21", 102, "( if known )"},
    {kEnglish, kConductorTables, "Bezeichnung21", 16, "AC-resistance 2 ((ascending value):"},
    {kGerman, kConductorTables, "Bezeichnung21", 31, "AC-Widerstand 6 ((höchster Wert):"},
    {kGerman, kConductorTables, "Label1000", 166, "linearer T-Koeffizient DC-Resistiviät:"},
    {kGerman, kBusbarTables, "Label1000", 166, "linearer Temperaturkoeffizient DC-Resist.:"},
    {kGerman, kConductorTables, "Label1000", 42, "quadrat. T-Koefficient DC-Resistivität:"},
    {kGerman, kConductorTables, "Label1000", 134, "Spezifische Wärmekapazität :"},
    {kGerman, kBusbarTables, "Label1000", 138, "Leiter - "},
    {kGerman, kConductorTables, "Label1000", 139, "Träger - "},
    {kEnglish, kConductorTables, "Label1000", 138, "conductor -"},
    {kEnglish, kConductorTables, "Label1000", 139, "core-"},
    {kEnglish, kBusbarTables, "Label1000", 139, "core -"},
    {kGerman, kConductorTables, "Label1000", 9, "Querschnittsfläche"},
    {kEnglish, kBusbarTables, "Label1000", 17, "W/m2"},
    {kEnglish, kBusbarTables, "Label1000", 161, "DC-resistivity at 20°C:"},
    {kGerman, kBusbarTables, "Label34", kNo, "Stromschienen-Tabellen"},
    {kEnglish, kConductorTables, "Command6", kNo, "Delete selected conductor table"},
};

class SpelledOut : public CaptionsTest, public testing::WithParamInterface<LiteralCase> {};

TEST_P(SpelledOut, CaptionReadsExactly) {
    const LiteralCase& c = GetParam();
    run(c.language, c.tableKind);
    EXPECT_EQ(control(c.control, c.index).caption(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, SpelledOut, testing::ValuesIn(kLiterals));

TEST_F(CaptionsTest, ListAndPageTextsSpelledOut) {
    run(kEnglish, kBusbarTables);
    EXPECT_EQ(window().Combo3.list(0), QStringLiteral(" conductor type not defined "));
    EXPECT_EQ(window().Combo2.list(2),
              QStringLiteral(" conductor with smooth shape or smooth wires in outer strand (e.g. trapezoid wires)"));
    EXPECT_EQ(window().SSTab3.tabCaption(2), QStringLiteral("conductor data 3"));
    run(kGerman, kConductorTables);
    EXPECT_EQ(window().Combo3.list(4),
              QStringLiteral(" Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR , ACCC)"));
    EXPECT_EQ(window().Combo2.list(1), QStringLiteral(" Leiterseil mit Runddrähten in der äußeren Lage"));
    EXPECT_EQ(window().SSTab3.tabCaption(0), QStringLiteral("Leiter-Daten 1"));
}

// The busbar step leaves the rows only the layouts switch: after conductor
// tables their captions stay those of the conductor step, in its language.
TEST_F(CaptionsTest, BusbarStepKeepsTheConductorOnlyCaptions) {
    run(kEnglish, kConductorTables);
    run(kGerman, kBusbarTables);
    EXPECT_EQ(control("Bezeichnung21", 22).caption(), QStringLiteral("calc. breaking load:"));
    EXPECT_EQ(control("Bezeichnung21", 100).caption(), QStringLiteral("GMR - geometric mean radius:"));
    EXPECT_EQ(control("Bezeichnung21", 12).caption(), QStringLiteral("frequency AC-resistances:"));
    EXPECT_EQ(control("Bezeichnung21", 82).caption(), QStringLiteral("at:"));
    EXPECT_EQ(control("Bezeichnung21", 8).caption(), QStringLiteral("Außendurchmesser:"));
}

}  // namespace
}  // namespace zelvik::captions_test
