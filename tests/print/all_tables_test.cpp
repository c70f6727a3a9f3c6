#include "overview_fixture.h"

#include "platform/basic/numbered_error.h"
#include "print/all_tables_printout.h"

namespace zelvik::print_test {
namespace {

using browse_test::kBusbarTable;
using browse_test::kConductorTable;
using browse_test::kEmptyTable;

std::vector<db::FieldDef> formatColumns() {
    std::vector<db::FieldDef> fields;
    for (const conductor_db::ColumnSpec& column : conductor_db::kSeiltabelle)
        fields.push_back({QString::fromUtf8(column.name), column.type, column.size});
    return fields;
}

std::vector<db::FieldDef> withExtraColumns(int extra) {
    std::vector<db::FieldDef> fields = formatColumns();
    for (int index = 0; index < extra; ++index)
        fields.push_back({QStringLiteral("Zusatz%1").arg(index), db::FieldType::Double, 0});
    return fields;
}

// The title each job printed, in job order.
QStringList titlesOf(RecordedPrintout& output) {
    QStringList titles;
    for (const QStringList& job : output.jobs()) {
        const QStringList title = job.filter(QStringLiteral("text 500 1000 "));
        titles << (title.size() == 1 ? title[0].section(QLatin1Char('"'), 1, 1) : QStringLiteral("<no title>"));
    }
    return titles;
}

// Beside the browse fixture's three tables: tables with 66, 80 and 81
// fields, with the first fields in another order or case, the search-result
// table and a table of the engine itself.
class AllTables : public OverviewTest {
protected:
    void SetUp() override {
        OverviewTest::SetUp();
        core::state().Druckmodus = 3;
        std::vector<db::FieldDef> short66 = formatColumns();
        short66.pop_back();
        createTable(QStringLiteral("C66"), short66);
        createTable(QStringLiteral("C80"), withExtraColumns(13));
        createTable(QStringLiteral("C81"), withExtraColumns(14));
        std::vector<db::FieldDef> swapped = formatColumns();
        std::swap(swapped[2], swapped[3]);
        createTable(QStringLiteral("ORDER"), swapped);
        std::vector<db::FieldDef> lower = formatColumns();
        lower[3].name = QStringLiteral("normjahr");
        createTable(QStringLiteral("LOWER"), lower);
        createTable(core::state().Abfragetabelle_name, formatColumns());
        db::Database database = db::Database::open(databasePath());
        browse_test::addRecords(database, core::state().Abfragetabelle_name, {overviewRecord(1)});
        database.execute(QStringLiteral("ANALYZE"));
    }

    void createTable(const QString& name, const std::vector<db::FieldDef>& fields) {
        db::Database database = db::Database::open(databasePath());
        db::TableDef definition = database.createTableDef(name);
        for (const db::FieldDef& field : fields) definition.appendField(field);
        db::TableDefs tables = database.tableDefs();
        tables.append(definition);
    }

    // The table printouts of the whole database, recorded.
    static QStringList printAll(RecordedPrintout& output) {
        print::Ausdruck_Seildatenbank_gesamt(output);
        return output.calls();
    }
};

TEST_F(AllTables, EveryTableOfTheFormatIsOneJobInTheOrderOfTheTableDefinitions) {
    RecordedPrintout output;
    const QStringList calls = printAll(output);
    EXPECT_EQ(titlesOf(output), QStringList({"C80", kEmptyTable, kConductorTable, kBusbarTable}));
    // Each table sets landscape, pages, ends its job and sets the orientation back; nothing is left to end.
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^(orientation|newpage|enddoc)"))),
              QStringList({"orientation 2", "newpage", "enddoc", "orientation 1", "orientation 2", "newpage", "enddoc",
                           "orientation 1", "orientation 2", "newpage", "enddoc", "orientation 1", "orientation 2",
                           "newpage", "enddoc", "orientation 1"}));

    printing::printer().setOrientation(1);
    print::Ausdruck_Seildatenbank_gesamt();
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 4u);
    for (const printing::FinishedJob& job : jobs) {
        EXPECT_EQ(job.pages, 1);
        EXPECT_EQ(job.orientation, 2);
    }
    EXPECT_EQ(printing::printer().orientation(), 1);
}

TEST_F(AllTables, TablesOfTheOtherKindPrintWithTheColumnsOfTheCurrentKind) {
    RecordedPrintout conductorLayout;
    printAll(conductorLayout);
    const QStringList busbarTable = conductorLayout.jobs().at(3);
    EXPECT_EQ(rowTexts(busbarTable, 0).mid(7), QStringList({"976", "-", "1090", "-"}));
    EXPECT_TRUE(busbarTable.contains(QStringLiteral("text 11620 1800 \"gewicht\" Arial 8 bold")));

    core::state().Tabellenart = 2;
    RecordedPrintout busbarLayout;
    printAll(busbarLayout);
    const QStringList conductorTable = busbarLayout.jobs().at(2);
    EXPECT_EQ(rowTexts(conductorTable, 1).mid(7), QStringList({"-", "979", "645", "80"}));
    EXPECT_TRUE(conductorTable.contains(QStringLiteral("text 11660 1800 \"stärke\" Arial 8 bold")));
}

TEST_F(AllTables, TheShownTableIsNamedAgainAfterwardsAndTheBrowseStateIsUntouched) {
    showRecord(kConductorTable, 1);
    core::ProgramState& s = core::state();
    s.Tabellenanzahl = 2;
    const core::ProgramState before = s;
    RecordedPrintout output;
    printAll(output);
    EXPECT_EQ(s.aktuelle_Tabelle, kConductorTable);
    EXPECT_EQ(s.SQL_Text, before.SQL_Text);
    EXPECT_EQ(s.Datensatzanzahl, before.Datensatzanzahl);
    EXPECT_EQ(s.Datensatzposition, before.Datensatzposition);
    EXPECT_EQ(s.Tabellenanzahl, 2);
    EXPECT_EQ(s.Druckmodus, 3);
}

TEST_F(AllTables, APrintoutLeftOnAnErrorDropsItsJobAndEndsTheWalk) {
    RecordedPrintout output;
    // The second row of the conductor table fails with an error that leaves silently.
    output.drawing.beforeDrawing = [&, drawn = 0]() mutable {
        if (core::state().aktuelle_Tabelle == kConductorTable && ++drawn == 12)
            throw NumberedError(91, QStringLiteral("object not set"));
    };
    const QStringList calls = printAll(output);
    // The tables before it went out; its first row goes nowhere, and no table follows.
    EXPECT_EQ(titlesOf(output), QStringList({"C80", kEmptyTable}));
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^(orientation|newpage|enddoc|killdoc)"))).mid(8),
              QStringList({"orientation 2", "killdoc"}));
    EXPECT_EQ(calls.filter(QStringLiteral("AL 100x5")), QStringList());
}

TEST_F(AllTables, AFileWithoutATableOfTheFormatPrintsNothing) {
    for (const QString& table : {kConductorTable, kBusbarTable, kEmptyTable, QStringLiteral("C80")}) {
        db::Database database = db::Database::open(databasePath());
        database.execute(QStringLiteral("Drop table [%1];").arg(table));
    }
    RecordedPrintout output;
    EXPECT_TRUE(printAll(output).isEmpty());
}

TEST_F(AllTables, AMissingFileIsReportedUnderTheWalksOwnNameAndTheShownTableKept) {
    core::state().aktuelle_Tabelle = kConductorTable;
    core::state().Seildatei_pfad = databasePath() + QStringLiteral(".fehlt");
    browse_test::RecordedBoxes boxes;
    RecordedPrintout output;
    EXPECT_TRUE(printAll(output).isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("Error 3024 in Modul_Print.Ausdruck_Seildatenbank_gesamt\r\n")));
    EXPECT_EQ(core::state().aktuelle_Tabelle, kConductorTable);
}

}  // namespace
}  // namespace zelvik::print_test
