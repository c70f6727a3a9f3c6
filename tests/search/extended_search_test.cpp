#include "search_fixture.h"

#include "search/result_table.h"
#include "search/search_messages.h"

namespace zelvik::search_test {
namespace {

using F = Form1;

// Two customer conductors in the second table: the same note, cross sections
// and diameters held as single values the way the database layer stores them.
Record customerConductor(const char* designation, float crossSection, float current) {
    return {{"Bezeichnung1", designation}, {"Bezeichnung2", "Al 110"}, {"Norm", "Werknorm"},
            {"Normjahr", 1996}, {"Normmonat", 4}, {"Bemerkung", "Kunde O'Neil"},
            {"Seilquerschnitt", crossSection}, {"Seildurchmesser", 13.6f}, {"Stromstaerke", current},
            {"conductor_type", 1.0f}, {"conductor_shape", 1}};
}

class ExtendedSearchTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        db::Database database = db::Database::open(databasePath());
        addRecords(database, kSecondTable,
                   {customerConductor("KUNDE 110", 109.7f, 170.0f), customerConductor("KUNDE 111", 109.8f, 171.0f)});
    }

    static void type(forms::TextBox F::*box, const char* text) { (window().*box).setText(QString::fromUtf8(text)); }

    static QStringList browsedDesignations() {
        Form1& form = window();
        QStringList designations;
        for (int position = 0; position < core::state().Datensatzanzahl; ++position) {
            form.HScroll1.userScroll(position);
            designations << form.Bezeichnung1.caption();
        }
        return designations;
    }
};

void expectBrowseFaceAfterHits(Form1& form) {
    const core::ProgramState& s = core::state();
    EXPECT_FALSE(form.Picture3.visible());
    EXPECT_TRUE(form.SSTab3.visible());
    EXPECT_TRUE(form.Picture22.visible());
    EXPECT_EQ(form.Picture22.left(), s.Picture22_Left_Start);
    EXPECT_TRUE(form.Picture31.visible());
    struct Button {
        forms::CommandButton F::*button;
        int top;
        bool enabled;
    };
    const Button buttons[] = {
        {&F::Command1, 100, true}, {&F::Befehl1, 100, true},  {&F::Befehl4, 100, true},
        {&F::Befehl5, 100, false}, {&F::Befehl2, 100, false}, {&F::Befehl7, 100, false},
        {&F::Command2, 100, false}, {&F::Command7, 100, true}, {&F::Befehl6, 100, true},
        {&F::Befehl8, 1400, false}, {&F::Befehl11, 1400, false},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ((form.*b.button).top(), b.top) << (form.*b.button).name().toStdString();
        EXPECT_EQ((form.*b.button).enabled(), b.enabled) << (form.*b.button).name().toStdString();
    }
    for (forms::MenuItem* item : {&form.mIn_akt_tab, &form.mSuchabfrage_einfach, &form.mSuchabfrage_erweitert})
        EXPECT_TRUE(item->enabled());
    EXPECT_EQ(form.Bezeichnung57.caption(), QStringLiteral("Ergebnis der Suchabfrage aus gesamter Datenbank"));
    EXPECT_EQ(form.Bezeichnung57.foreColor(), forms::colour::Blue);
    EXPECT_EQ(s.Anzeigequelle, 1);
    EXPECT_EQ(s.aktuelle_Tabelle, kResultTable);
    EXPECT_EQ(s.Sucheingabe_aktiv, core::flag::False);
}

void expectStillInExtendedInput(Form1& form) {
    const core::ProgramState& s = core::state();
    EXPECT_TRUE(form.Picture3.visible());
    EXPECT_FALSE(form.SSTab3.visible());
    EXPECT_TRUE(form.Befehl11.enabled());
    EXPECT_EQ(form.Befehl11.top(), 100);
    EXPECT_EQ(s.Sucheingabe_aktiv, core::flag::True);
    EXPECT_EQ(s.Anzeigequelle, 0);
    EXPECT_EQ(s.aktuelle_Tabelle, kConductorTable);
}

TEST_F(ExtendedSearchTest, HitsOfTwoTablesComeInTheOrderOfTheTableList) {
    openSearchInput(11);
    type(&F::Text34, "al*");
    runSearch();

    Form1& form = window();
    EXPECT_EQ(core::state().Anzahl_Treffer, 6);
    expectBrowseFaceAfterHits(form);
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("6"));
    EXPECT_EQ(browsedDesignations(), (QStringList{"243-AL1/39-ST1A", "O'NEIL 95", "AL 50", "243-AL1/39-ST1A",
                                                  "KUNDE 110", "KUNDE 111"}));
    EXPECT_EQ(core::state().SQL_Where_gesamt_11, " WHERE (([LEITER B].Bezeichnung2 like 'al*'));");
}

// Bounds equal to the stored single values meet them; the note's apostrophe is part of its pattern.
TEST_F(ExtendedSearchTest, PatternsAndBoundsEqualToStoredValuesFindExactlyThatRecord) {
    openSearchInput(11);
    type(&F::Text33, "KUNDE*");
    type(&F::Text47, "*O'Neil*");
    type(&F::Text37, "109.7");
    type(&F::Text53, "109.7");
    type(&F::Text38, "13.6");
    type(&F::Text55, "13.6");
    runSearch();

    EXPECT_EQ(core::state().Anzahl_Treffer, 1);
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"), QStringList{"KUNDE 110"});
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("KUNDE 110"));
    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Such_Bezeichnung1, QStringLiteral("KUNDE*"));
    EXPECT_EQ(s.Such_Bezeichnung2, QStringLiteral("-"));
    EXPECT_EQ(s.Such_Bemerkung, QStringLiteral("*O'Neil*"));
    EXPECT_EQ(s.Such_Grenzen.Seilquerschnitt_von, 109.7f);
    EXPECT_EQ(s.Such_Grenzen.Seildurchmesser_bis, 13.6f);
}

TEST_F(ExtendedSearchTest, ACurrentBoundIsRoundedHalfToEvenAndMeetsThatWholeNumber) {
    setCurrentNumberFormat({QLatin1Char(','), QLatin1Char('.')});
    openSearchInput(11);
    type(&F::Text64, " 170,5 ");
    type(&F::Text63, "170,5");
    runSearch();
    EXPECT_EQ(core::state().Such_Grenzen.Stromstaerke_von, 170.0f);
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"), QStringList{"KUNDE 110"});
}

TEST_F(ExtendedSearchTest, EveryBoxLeftAtItsDashCopiesEveryRecordOfEveryConductorTable) {
    openSearchInput(11);
    runSearch();
    EXPECT_EQ(core::state().Anzahl_Treffer, 8);
    EXPECT_EQ(core::state().SQL_Where_gesamt_11, QStringLiteral(";"));
    EXPECT_EQ(core::state().Such_Grenzen, core::Suchgrenzen{});
}

// Run search starts the extended search for any option but 1 and 2, on what the panel holds.
TEST_F(ExtendedSearchTest, AnOptionOtherThanOneAndTwoRunsTheExtendedSearch) {
    openSearchInput(5);
    runSearch();
    EXPECT_EQ(core::state().Anzahl_Treffer, 8);
    EXPECT_EQ(core::state().aktuelle_Tabelle, kResultTable);
}

struct FailedBox {
    forms::TextBox F::*box;
    const char* entry;
    const char* field;
    int page;  // in front afterwards
};

// Page 0 is in front when the input opens; the last box is always invalid as well and never tested.
const FailedBox kFailedBoxes[] = {
    {&F::Text33, " ", "Bezeichnung 1:", 0},
    {&F::Text36, "19x", "bis (Jahr):", 0},
    {&F::Text38, "abc", "Seildurchmesser: von:", 0},
    {&F::Text51, "abc", "Querschnittsv.-Zahl: von:", 0},
    {&F::Text45, "", "Elastizitätsmodul: bis:", 0},
    {&F::Text47, "", "Bemerkung:", 1},
    {&F::Text62, "x", "Gleichstrom-Widerstandsbelag bei 20°C: von:", 1},
    {&F::Text63, "1.2.3", "Dauerstrombelastbarkeit: bis:", 1},
    {&F::Text23, "x", "Drahtanzahl: von:", 2},
    {&F::Text73, "*", "Drahtdurchmesser: bis:", 2},
    {&F::Text75, "-1-", "Querschnittsfläche: bis:", 2},
};

class FailedCheck : public ExtendedSearchTest, public ::testing::WithParamInterface<FailedBox> {};

TEST_P(FailedCheck, NamesTheFieldAndPutsTheCaretIntoItOnItsPage) {
    const FailedBox& c = GetParam();
    openSearchInput(11);
    search::Abfragetabelle_anlegen();
    Form1& form = window();
    core::state().Such_Bezeichnung1 = QStringLiteral("vorher");
    type(c.box, c.entry);
    if (c.box != &F::Text75) type(&F::Text75, "");
    testing::MessageBoxScript boxes;
    boxes.expect({invalidInputPrompt(QString::fromUtf8(c.field)), dialogs::box::Critical,
                  QStringLiteral("Fehlerhafte Eingabe")});
    runSearch();

    EXPECT_EQ(form.activeControl(), &(form.*c.box));
    EXPECT_EQ(form.SSTab1.tab(), c.page);
    EXPECT_EQ((form.*c.box).text(), QString::fromUtf8(c.entry));
    EXPECT_EQ(core::state().Such_Bezeichnung1, QStringLiteral("vorher")) << "nothing is stored";
    EXPECT_FALSE(tableExists(kResultTable));
    expectStillInExtendedInput(form);
}

INSTANTIATE_TEST_SUITE_P(InTheOrderOfTheChecks, FailedCheck, ::testing::ValuesIn(kFailedBoxes));

TEST_F(ExtendedSearchTest, TheFieldNameFollowsTheEnglishCaptions) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    openSearchInput(11);
    window().ml_UpdateControls();
    type(&F::Text48, "");
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Please make an valid input for\n\r     standard:\n\ror enter the character\n\r"
                                 "      -      \n\r"),
                  dialogs::box::Critical, QStringLiteral("Incorrect input data")});
    runSearch();
    EXPECT_EQ(window().activeControl(), &window().Text48);
}

TEST_F(ExtendedSearchTest, NoHitsKeepThePanelAndTheBrowseStateItFound) {
    openSearchInput(11);
    type(&F::Text33, "KUNDE*");
    type(&F::Text37, "110");
    testing::MessageBoxScript boxes;
    boxes.expect(notFoundBox());
    runSearch();

    Form1& form = window();
    expectStillInExtendedInput(form);
    EXPECT_EQ(form.Text33.text(), QStringLiteral("KUNDE*"));
    EXPECT_EQ(form.Text37.text(), QStringLiteral("110"));
    EXPECT_EQ(core::state().Anzahl_Treffer, 0);
    EXPECT_TRUE(tableExists(kResultTable));
    EXPECT_TRUE(columnOf(kResultTable, "Bezeichnung1").isEmpty());
}

// The range test passes; the conversion does not fit 16 bits.
TEST_F(ExtendedSearchTest, AYearBeyondSixteenBitsEndsInTheSearchsErrorBox) {
    openSearchInput(11);
    type(&F::Text33, "KUNDE*");
    type(&F::Text35, "40000");
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Fehler 6 bei Zeile 0 aufgetreten."), dialogs::box::Ok});
    runSearch();
    EXPECT_EQ(core::state().Such_Bezeichnung1, QStringLiteral("KUNDE*")) << "the patterns were stored first";
    EXPECT_FALSE(tableExists(kResultTable));
    expectStillInExtendedInput(window());
}

// The extended search knows no box of its own for a read-only file.
TEST_F(ExtendedSearchTest, AReadOnlyDatabaseIsAnUnforeseenError) {
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Fehler 3051 bei Zeile 0 aufgetreten."), dialogs::box::Ok});
    search::Suchfehler_melden(3051, search::SearchKind::Extended);
}

// After a search in the shown table, the extended search browses the result table.
TEST_F(ExtendedSearchTest, HitsAfterASearchInTheShownTableBrowseTheResultTable) {
    openSearchInput(2, kSecondTable, 0);
    typeCriteria({"-", "Al*", "-", "-", "-"});
    runSearch();
    ASSERT_EQ(core::state().Anzeigequelle, 2);
    core::state().Suchoption_Wert = 11;
    app::form1_handlers::Befehl4_Click(window());
    type(&F::Text33, "KUNDE*");
    runSearch();
    expectBrowseFaceAfterHits(window());
    EXPECT_EQ(browsedDesignations(), (QStringList{"KUNDE 110", "KUNDE 111"}));
}

}  // namespace
}  // namespace zelvik::search_test
