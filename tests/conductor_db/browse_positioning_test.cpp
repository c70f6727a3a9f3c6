#include "browse_fixture.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/table_navigation.h"
#include "platform/basic/conversions.h"

namespace zelvik::browse_test {
namespace {

using conductor_db::S10_anzeige_seil1_access;
using conductor_db::S10_anzeige_seilx_access;

struct BarState {
    int min, max, value;
    std::int32_t count, position;
    const char* positionCounter;
    const char* countCounter;
};

void expectBar(const BarState& expected) {
    const Form1& form = form1();
    const core::ProgramState& s = core::state();
    EXPECT_EQ(form.HScroll1.min(), expected.min);
    EXPECT_EQ(form.HScroll1.max(), expected.max);
    EXPECT_EQ(form.HScroll1.value(), expected.value);
    EXPECT_EQ(s.Datensatzanzahl, expected.count);
    EXPECT_EQ(s.Datensatzposition, expected.position);
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QString::fromUtf8(expected.positionCounter));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QString::fromUtf8(expected.countCounter));
    EXPECT_EQ(s.Blaettern_aktiv, core::flag::True);
}

void pick(const QString& table) {
    core::state().aktuelle_Tabelle = table;
    S10_anzeige_seil1_access();
}

// Counts the record displays the bar's Change would start.
struct DisplaysFromBar {
    DisplaysFromBar() {
        form1().HScroll1.onChange = [this] {
            if (core::state().Blaettern_aktiv == core::flag::True) ++count;
            table_navigation::HScroll1_Change();
        };
    }
    int count = 0;
};

TEST_F(BrowseTest, PickingATableShowsItsFirstRecordInTheFixedOrder) {
    pick(kEmptyTable);
    pick(kConductorTable);
    window().HScroll1.setValue(2);
    DisplaysFromBar bar;
    pick(kConductorTable);

    expectBar({0, 2, 0, 3, 0, "1", "3"});
    EXPECT_EQ(bar.count, 0) << "the bar's own move to 0 must not start a second display";
    EXPECT_EQ(window().Bezeichnung57.caption(), kConductorTable);
    EXPECT_EQ(core::state().SQL_Text, QStringLiteral("SELECT * FROM [LEITER A] ORDER BY [Seilquerschnitt],[Bezeichnung1],"
                                                    "[Norm],[Normjahr],[Normmonat];"));
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
}

TEST_F(BrowseTest, ScrollingShowsTheRecordAtEachPosition) {
    pick(kConductorTable);
    struct Case {
        int position;
        const char* designation;
        const char* counter;
    };
    const Case cases[] = {{1, "243-AL1/39-ST1A", "2"}, {2, "NULL-SEIL", "3"}, {0, "0", "1"}, {2, "NULL-SEIL", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        window().HScroll1.userScroll(c.position);
        expectBar({0, 2, c.position, 3, c.position, c.counter, "3"});
        EXPECT_EQ(window().Bezeichnung1.caption(), QString::fromUtf8(c.designation));
    }
}

TEST_F(BrowseTest, TheBarShowsNothingWhileBrowsingIsOff) {
    pick(kConductorTable);
    core::state().Blaettern_aktiv = core::flag::False;
    window().HScroll1.setValue(1);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
    EXPECT_EQ(core::state().Datensatzposition, 0);
    EXPECT_EQ(window().Bezeichnung20(0).caption(), QStringLiteral("1"));
    EXPECT_EQ(window().HScroll1.value(), 1) << "the bar keeps its new value";
}

TEST_F(BrowseTest, FixedOrderIsCrossSectionThenDesignationStandardYearAndMonth) {
    db::Database database = db::Database::open(databasePath());
    conductor_db::createSeiltabelle(database, QStringLiteral("SORTIERT"));
    // Inserted so that stored order differs from every single key's order.
    addRecords(database, QStringLiteral("SORTIERT"),
               {
                   {{"Bezeichnung1", "F"}, {"Seilquerschnitt", 20.0f}, {"Norm", "A"}, {"Normjahr", 1}, {"Normmonat", 1}},
                   {{"Bezeichnung1", "E"}, {"Seilquerschnitt", 10.0f}, {"Norm", "B"}, {"Normjahr", 2}, {"Normmonat", 2}},
                   {{"Bezeichnung1", "D"}, {"Seilquerschnitt", 10.0f}, {"Norm", "B"}, {"Normjahr", 2}, {"Normmonat", 1}},
                   {{"Bezeichnung1", "C"}, {"Seilquerschnitt", 10.0f}, {"Norm", "B"}, {"Normjahr", 1}, {"Normmonat", 9}},
                   {{"Bezeichnung1", "B"}, {"Seilquerschnitt", 10.0f}, {"Norm", "A"}, {"Normjahr", 9}, {"Normmonat", 9}},
                   {{"Bezeichnung1", "A"}, {"Seilquerschnitt", 10.0f}, {"Norm", "Z"}, {"Normjahr", 9}, {"Normmonat", 9}},
               });
    database.close();
    // Same cross section: designation first ("A" < "B"), then standard, year, month.
    const char* expected[] = {"A", "B", "C", "D", "E", "F"};
    pick(QStringLiteral("SORTIERT"));
    for (int position = 0; position < 6; ++position) {
        window().HScroll1.setValue(position);
        EXPECT_EQ(window().Bezeichnung1.caption(), QString::fromUtf8(expected[position])) << position;
    }
}

TEST_F(BrowseTest, AnEmptyTableShowsZeroCountersAndDashesWithoutAMessage) {
    pick(kConductorTable);
    window().HScroll1.setValue(1);
    ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    pick(kEmptyTable);

    expectBar({0, 0, 0, 0, 0, "0", "0"});
    EXPECT_EQ(window().Bezeichnung57.caption(), kEmptyTable);
    // No record's values: the header and the note show "-" as every value of a
    // dash row does, never the conductor of the table shown before.
    const std::vector<forms::Control*> noRecordShown = {&window().Bezeichnung1, &window().Bezeichnung2,
                                                        &window().Bezeichnung54, &window().Bezeichnung3,
                                                        &window().Bezeichnung4, &window().Label68(6)};
    for (forms::Control* label : noRecordShown)
        EXPECT_EQ(label->caption(), QStringLiteral("-")) << label->displayName().toStdString();
    EXPECT_EQ(window().Bezeichnung5.caption(), QStringLiteral("-"));
    EXPECT_EQ(window().Label68(9).caption(), QStringLiteral("-"));
    EXPECT_EQ(window().Combo3.listIndex(), 0);
    EXPECT_EQ(window().Combo2.listIndex(), 0);
    EXPECT_EQ(core::state().Leiterart, 0);
    EXPECT_EQ(core::state().Leiteroberflaeche, 0);

    window().HScroll1.userScroll(0);
    expectBar({0, 0, 0, 0, 0, "0", "0"});
}

TEST_F(BrowseTest, ASourceThatShrankShowsItsLastRecord) {
    pick(kConductorTable);
    window().HScroll1.setValue(2);
    executeRaw("DELETE FROM \"LEITER A\" WHERE Bezeichnung1 <> '0'");

    S10_anzeige_seilx_access();
    expectBar({0, 0, 0, 1, 0, "1", "1"});
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
}

TEST_F(BrowseTest, SearchSourcesKeepTheirTitleAndOrder) {
    core::ProgramState& s = core::state();
    copyTable(kConductorTable, s.Abfragetabelle_name);
    window().Bezeichnung57.setCaption(QStringLiteral("Suchergebnis"));

    s.Anzeigequelle = 1;
    S10_anzeige_seil1_access();
    expectBar({0, 2, 0, 3, 0, "1", "3"});
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A")) << "stored order, unsorted";
    EXPECT_EQ(window().Bezeichnung57.caption(), QStringLiteral("Suchergebnis"));

    s.Anzeigequelle = 2;
    s.SQL_Text = QStringLiteral("SELECT * FROM [LEITER A] WHERE Seilquerschnitt > 100 ORDER BY [Seilquerschnitt] DESC;");
    S10_anzeige_seil1_access();
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("NULL-SEIL"));
    window().HScroll1.userScroll(1);
    expectBar({0, 1, 1, 2, 1, "2", "2"});
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(window().Bezeichnung57.caption(), QStringLiteral("Suchergebnis"));
    EXPECT_EQ(s.SQL_Text.left(40), QStringLiteral("SELECT * FROM [LEITER A] WHERE Seilquers"));
}

TEST_F(BrowseTest, TableNamesCannotChangeTheStatement) {
    struct Case {
        const char* table;
        int records;
    };
    // Pasted in raw, the second name would select the records of "LEITER A".
    const Case cases[] = {{"A]B", 3}, {"LEER] UNION SELECT * FROM [LEITER A", 0}, {"O'NEIL \"X\"", 3}};
    for (const Case& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        SCOPED_TRACE(c.table);
        copyTable(c.records == 0 ? kEmptyTable : kConductorTable, table);
        pick(table);
        EXPECT_EQ(core::state().Datensatzanzahl, c.records);
        EXPECT_EQ(window().Bezeichnung57.caption(), table);
    }
    EXPECT_EQ(conductor_db::currentTableSelection(QStringLiteral("A]B")),
              QStringLiteral("SELECT * FROM [A]]B] ORDER BY [Seilquerschnitt],[Bezeichnung1],[Norm],[Normjahr],[Normmonat];"));
}

TEST_F(BrowseTest, AMissingTableIsReportedAndShowsNothingNew) {
    pick(kConductorTable);
    RecordedBoxes boxes;
    pick(QStringLiteral("GIBT ES NICHT"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("Error 3078 in MODUL01.S10_anzeige_seil1_access\r\n")))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QStringLiteral("3"));
}

class LargeTableTest : public BrowseTest {
protected:
    void makeTable(const char* name, int records) {
        const QString sql = QStringLiteral("INSERT INTO \"%1\" (Bezeichnung1, Seilquerschnitt) WITH RECURSIVE n(i) AS "
                                           "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                           "SELECT 'SEIL ' || i, i FROM n")
                                .arg(QString::fromLatin1(name))
                                .arg(records);
        copyTable(kEmptyTable, QString::fromLatin1(name));
        executeRaw(sql.toUtf8().constData());
    }
};

TEST_F(LargeTableTest, EveryPositionOf32767RecordsShows) {
    makeTable("GROSS", 32767);
    pick(QStringLiteral("GROSS"));
    window().HScroll1.userScroll(32766);
    expectBar({0, 32766, 32766, 32767, 32766, "32767", "32767"});
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("SEIL 32767"));
}

TEST_F(LargeTableTest, The32768thRecordOverflowsThePositionCounter) {
    makeTable("GROSS", 32768);
    pick(QStringLiteral("GROSS"));
    window().HScroll1.userScroll(32766);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("SEIL 32767"));

    RecordedBoxes boxes;
    window().HScroll1.userScroll(32767);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("Error 6 in MODUL01.S10_anzeige_seilx_access\r\n")));
    EXPECT_EQ(window().Bezeichnung20(0).caption(), QStringLiteral("32767"));
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("SEIL 32767"));
}

TEST_F(LargeTableTest, MoreThan32768RecordsOverflowTheRangeAndStopTheBar) {
    makeTable("GROSS", 32769);
    pick(kConductorTable);
    RecordedBoxes boxes;
    pick(QStringLiteral("GROSS"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("Error 6 in MODUL01.S10_anzeige_seil1_access\r\n")));
    EXPECT_EQ(core::state().Blaettern_aktiv, core::flag::False);
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QStringLiteral("3"));

    window().HScroll1.setValue(1);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0")) << "the bar displays nothing until a pick";
    pick(kConductorTable);
    EXPECT_EQ(core::state().Blaettern_aktiv, core::flag::True);
}

}  // namespace
}  // namespace zelvik::browse_test
