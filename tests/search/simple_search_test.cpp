#include "search_fixture.h"

#include "conductor_db/seiltabelle.h"
#include "search/result_table.h"

namespace zelvik::search_test {
namespace {

using F = Form1;

void expectBrowseBarAfterHits(Form1& form) {
    for (forms::CommandButton* button : {&form.Command1, &form.Befehl1, &form.Befehl4, &form.Befehl6, &form.Command7}) {
        EXPECT_EQ(button->top(), 100) << button->name().toStdString();
        EXPECT_TRUE(button->enabled()) << button->name().toStdString();
    }
    for (forms::CommandButton* button : {&form.Befehl2, &form.Befehl5, &form.Befehl7, &form.Command2}) {
        EXPECT_EQ(button->top(), 100) << button->name().toStdString();
        EXPECT_FALSE(button->enabled()) << button->name().toStdString();
    }
    for (forms::CommandButton* button : {&form.Befehl8, &form.Befehl11}) {
        EXPECT_EQ(button->top(), 1400) << button->name().toStdString();
        EXPECT_FALSE(button->enabled()) << button->name().toStdString();
    }
    for (forms::MenuItem* item : {&form.mIn_akt_tab, &form.mSuchabfrage_einfach, &form.mSuchabfrage_erweitert})
        EXPECT_TRUE(item->enabled());
    EXPECT_TRUE(form.SSTab3.visible());
    EXPECT_TRUE(form.Picture31.visible());
    EXPECT_FALSE(form.Text1.visible());
    EXPECT_EQ(form.Text1.text(), QString());
    EXPECT_EQ(form.Bezeichnung57.foreColor(), forms::colour::Blue);
    EXPECT_EQ(core::state().Sucheingabe_aktiv, core::flag::False);
}

void expectStillInSearchInput(Form1& form) {
    EXPECT_EQ(core::state().Sucheingabe_aktiv, core::flag::True);
    EXPECT_TRUE(form.Befehl11.enabled());
    EXPECT_TRUE(form.Befehl8.enabled());
    EXPECT_FALSE(form.SSTab3.visible());
}

// The browse state of LEITER A shown at position 1, as it was before the search.
void expectBrowseStateOfTheFirstTable() {
    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Anzeigequelle, 0);
    EXPECT_EQ(s.aktuelle_Tabelle, kConductorTable);
    EXPECT_EQ(s.SQL_Text, conductor_db::sortedSelection(kConductorTable));
}

TEST_F(SearchTest, OverTheWholeDatabaseTheResultTableIsBrowsed) {
    openSearchInput(1);
    typeCriteria({"243*", "-", "-", "-", "-"});
    runSearch();

    Form1& form = window();
    const core::ProgramState& s = core::state();
    EXPECT_EQ(form.Bezeichnung57.caption(), QStringLiteral("Ergebnis der Suchabfrage aus gesamter Datenbank"));
    EXPECT_EQ(s.Anzeigequelle, 1);
    EXPECT_EQ(s.aktuelle_Tabelle, kResultTable);
    EXPECT_EQ(s.Anzahl_Treffer, 2);
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("1"));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("2"));
    EXPECT_EQ(form.Bezeichnung54.caption(), QStringLiteral("EN 50182"));
    expectBrowseBarAfterHits(form);

    form.HScroll1.userScroll(1);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(form.Bezeichnung54.caption(), QStringLiteral("DIN 48204"));
    EXPECT_EQ(form.Combo2.listIndex(), 1) << "the shape code of the hit's record";
}

TEST_F(SearchTest, InTheShownTableItsStatementIsBrowsed) {
    openSearchInput(2, kSecondTable, 2);
    typeCriteria({"-", "Al*", "DIN 48201", "1984", "-"});
    runSearch();

    Form1& form = window();
    const core::ProgramState& s = core::state();
    EXPECT_EQ(form.Bezeichnung57.caption(), QStringLiteral("Ergebnis der Suchabfrage aus Tabelle: LEITER B"));
    EXPECT_EQ(s.Anzeigequelle, 2);
    EXPECT_EQ(s.aktuelle_Tabelle, kSecondTable);
    EXPECT_EQ(s.SQL_Text, "SELECT * FROM [LEITER B] WHERE Bezeichnung2 like 'Al*' And Norm like 'DIN 48201' And "
                          "Normjahr like 1984 ORDER BY  [Seilquerschnitt], [Bezeichnung1], [Norm], [Normjahr], "
                          "[Normmonat];");
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("AL 50"));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("2"));
    EXPECT_EQ(form.HScroll1.value(), 0);
    expectBrowseBarAfterHits(form);
    form.HScroll1.userScroll(1);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("O'NEIL 95"));
}

// An apostrophe is part of the pattern in both options.
TEST_F(SearchTest, APatternWithAnApostropheFindsItsRecord) {
    for (std::int16_t option : {1, 2}) {
        SCOPED_TRACE(option);
        openSearchInput(option, kSecondTable, 0);
        typeCriteria({"*o'neil*", "-", "-", "-", "-"});
        runSearch();
        EXPECT_EQ(core::state().Anzahl_Treffer, 1);
        EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("O'NEIL 95"));
        window().Command1.userClick();
    }
}

TEST_F(SearchTest, NoHitsKeepTheInputAndTheBrowseStateItFound) {
    openSearchInput(2);
    testing::MessageBoxScript boxes;
    boxes.expect(notFoundBox());
    typeCriteria({"KEINES*", "-", "-", "-", "-"});
    runSearch();

    Form1& form = window();
    expectStillInSearchInput(form);
    EXPECT_EQ(form.Text1.text(), QStringLiteral("KEINES*"));
    EXPECT_EQ(core::state().Anzahl_Treffer, 0);
    expectBrowseStateOfTheFirstTable();
}

TEST_F(SearchTest, NoHitsInEnglish) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    openSearchInput(1);
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("There is no conductor\n\rwith this input values\n\rin the database!\n\r"),
                  dialogs::box::Critical, core::state().Programmtitel});
    typeCriteria({"-", "-", "-", "1850", "-"});
    runSearch();
    EXPECT_TRUE(tableExists(kResultTable)) << "the run's table stays, empty";
    expectBrowseStateOfTheFirstTable();
}

struct InvalidCase {
    const char* entries[5];
    int captionLabel;
    forms::TextBox F::*box;
};

const InvalidCase kInvalidCases[] = {
    {{"", "", "", "", ""}, 1, &F::Text1},
    {{"A*", "  ", "-", "-", "-"}, 2, &F::Text2},
    {{"A*", "-", "", "-", "-"}, 40, &F::Text11},
    {{"A*", "-", "-", "1984*", "-"}, 42, &F::Text3},
    {{"A*", "-", "-", "", "-"}, 42, &F::Text3},
    {{"A*", "-", "-", "*", "5-"}, 45, &F::Text4},
};

class InvalidEntry : public SearchTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidEntry, NamesTheFieldPutsTheCaretThereAndTheResultTableIsGone) {
    const InvalidCase& c = GetParam();
    openSearchInput(1);
    search::Abfragetabelle_anlegen();
    Form1& form = window();
    const QString caption = form.Bezeichnung21(c.captionLabel).caption();
    ASSERT_FALSE(caption.isEmpty());
    testing::MessageBoxScript boxes;
    boxes.expect({invalidInputPrompt(caption), dialogs::box::Critical, QStringLiteral("Fehlerhafte Eingabe")});
    QStringList entries;
    for (const char* entry : c.entries) entries << QString::fromUtf8(entry);
    typeCriteria(entries);
    runSearch();

    EXPECT_EQ(form.activeControl(), &(form.*c.box));
    const forms::TextBox* typed[] = {&form.Text1, &form.Text2, &form.Text11, &form.Text3, &form.Text4};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(typed[index]->text(), entries[index]);
    EXPECT_FALSE(tableExists(kResultTable));
    expectStillInSearchInput(form);
    expectBrowseStateOfTheFirstTable();
}

INSTANTIATE_TEST_SUITE_P(EachBox, InvalidEntry, ::testing::ValuesIn(kInvalidCases));

struct YearCase {
    const char* entry;
    const char* kept;
    int hits;
};

// LEITER A and B hold six records, three of them from 1984.
const YearCase kYearCases[] = {
    {"*", "0", 6}, {"-", "0", 6}, {"0", "0", 6}, {" 1984 ", "1984", 3}, {"1984.4", "1984", 3},
    {"1983.5", "1984", 3}, {"1984.5", "1984", 3},
};

class YearEntry : public SearchTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(YearEntry, IsKeptAsAWholeNumberOrAsNoCriterion) {
    openSearchInput(1);
    typeCriteria({"-", "-", "-", QString::fromUtf8(GetParam().entry), "-"});
    runSearch();
    EXPECT_EQ(core::state().Such_Normjahr, QString::fromUtf8(GetParam().kept));
    EXPECT_EQ(core::state().Anzahl_Treffer, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Entries, YearEntry, ::testing::ValuesIn(kYearCases));

TEST_F(SearchTest, AYearBeyondSixteenBitsEndsInTheSearchsErrorBox) {
    openSearchInput(1);
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Fehler 6 bei Zeile 0 aufgetreten."), dialogs::box::Ok});
    typeCriteria({"-", "-", "-", "40000", "-"});
    runSearch();
    expectStillInSearchInput(window());
    expectBrowseStateOfTheFirstTable();
}

TEST_F(SearchTest, AnUnforeseenErrorInEnglish) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    openSearchInput(2);
    core::state().aktuelle_Tabelle.clear();  // no table chosen: the engine refuses the statement
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Error 3078 at row 0 occured.\r\nPlease shut down program and start new\r\n"
                                 "If this occures more often\r\nthen please contact the developer at "
                                 "www.zelvik-software.example"),
                  dialogs::box::Critical, QStringLiteral("Unhandled error")});
    typeCriteria({"-", "-", "-", "-", "-"});
    runSearch();
    expectStillInSearchInput(window());
}

// The run's own box, then what it copied before the failing table is shown.
TEST_F(SearchTest, ARunErrorStillShowsTheHitsCopiedBeforeIt) {
    {
        db::Database database = db::Database::open(databasePath());
        db::TableDef definition = database.createTableDef(QStringLiteral("LEITER C"));
        for (const conductor_db::ColumnSpec& column : conductor_db::kSeiltabelle) {
            const QString name = QString::fromUtf8(column.name);
            definition.appendField(definition.createField(
                name == QLatin1String("Seilgewicht") ? QStringLiteral("Gewicht") : name, column.type, column.size));
        }
        database.tableDefs().append(definition);
    }
    openSearchInput(1);
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Error 3061 in sqlcommand_Seil_suchen_gesamt\r\nFehler 3061 bei Zeile 8 aufgetreten."),
                  dialogs::box::Critical});
    typeCriteria({"243*", "-", "-", "-", "-"});
    runSearch();
    EXPECT_EQ(core::state().Anzahl_Treffer, 2);
    EXPECT_EQ(window().Bezeichnung57.caption(), QStringLiteral("Ergebnis der Suchabfrage aus gesamter Datenbank"));
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
}

// Cancel shows the record the search input was opened over, not the run's last table.
TEST_F(SearchTest, CancelAfterNoHitsShowsTheRecordFromBefore) {
    openSearchInput(1, kConductorTable, 1);
    {
        testing::MessageBoxScript boxes;
        boxes.expect(notFoundBox());
        typeCriteria({"KEINES*", "-", "-", "-", "-"});
        runSearch();
    }
    Form1& form = window();
    form.Befehl8.userClick();
    EXPECT_EQ(form.Bezeichnung57.caption(), kConductorTable);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("2"));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("3"));
    EXPECT_FALSE(tableExists(kResultTable));
    EXPECT_EQ(core::state().Sucheingabe_aktiv, core::flag::False);
    form.HScroll1.userScroll(2);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("NULL-SEIL"));
}

// The empty result table of the run is dropped on Cancel without taking the statement that is browsed.
TEST_F(SearchTest, CancelAfterNoHitsOverASearchInTheTableShowsItsHitAgain) {
    openSearchInput(2, kSecondTable, 0);
    typeCriteria({"-", "Al*", "-", "-", "-"});
    runSearch();
    Form1& form = window();
    form.HScroll1.userScroll(1);
    const QString statement = core::state().SQL_Text;
    core::state().Suchoption_Wert = 1;
    app::form1_handlers::Befehl4_Click(form);
    {
        testing::MessageBoxScript boxes;
        boxes.expect(notFoundBox());
        typeCriteria({"KEINES*", "-", "-", "-", "-"});
        runSearch();
    }
    form.Befehl8.userClick();
    EXPECT_EQ(core::state().SQL_Text, statement);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("O'NEIL 95"));
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("2"));
}

// The search dropped the result table it was opened over, so Cancel has nothing to show but the chooser.
TEST_F(SearchTest, CancelAfterNoHitsOverASearchResultReturnsToTheChooser) {
    openSearchInput(1);
    typeCriteria({"243*", "-", "-", "-", "-"});
    runSearch();
    Form1& form = window();
    app::form1_handlers::Befehl4_Click(form);
    {
        testing::MessageBoxScript boxes;
        boxes.expect(notFoundBox());
        typeCriteria({"KEINES*", "-", "-", "-", "-"});
        runSearch();
    }
    EXPECT_EQ(core::state().Anzeigequelle, 1);
    form.Befehl8.userClick();
    EXPECT_TRUE(form.Picture1.visible());
    EXPECT_EQ(core::state().Anzeigequelle, 0);
    EXPECT_FALSE(tableExists(kResultTable));
}

}  // namespace
}  // namespace zelvik::search_test
