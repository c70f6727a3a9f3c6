#include "search_fixture.h"

#include "conductor_db/seiltabelle.h"
#include "conductor_db/temporary_tables.h"
#include "platform/db/before_own_write.h"
#include "search/result_table.h"
#include "search/whole_database_run.h"
#include "support/held_write_lock.h"
#include "support/message_box_script.h"

#include <chrono>
#include <optional>
#include <vector>

namespace zelvik::search_test {
namespace {

using conductor_db::ColumnSpec;
using conductor_db::kSeiltabelle;

std::vector<db::FieldDef> formatColumns() {
    std::vector<db::FieldDef> fields;
    for (const ColumnSpec& column : kSeiltabelle) fields.push_back({QString::fromUtf8(column.name), column.type, column.size});
    return fields;
}

std::vector<db::FieldDef> withExtraColumns(int extra) {
    std::vector<db::FieldDef> fields = formatColumns();
    for (int index = 0; index < extra; ++index) fields.push_back({QStringLiteral("Zusatz%1").arg(index), db::FieldType::Double, 0});
    return fields;
}

class WholeDatabaseRun : public SearchTest {
protected:
    void addTable(const QString& name, const std::vector<db::FieldDef>& fields, const std::vector<Record>& records) {
        db::Database database = db::Database::open(databasePath());
        db::TableDef definition = database.createTableDef(name);
        for (const db::FieldDef& field : fields) definition.appendField(field);
        database.tableDefs().append(definition);
        addRecords(database, name, records);
    }
    void addMarkedTable(const QString& name, const std::vector<db::FieldDef>& fields) {
        addTable(name, fields, {{{"Bezeichnung1", QStringLiteral("MARK ") + name}}});
    }

    static void setCriteria(const char* designation1, const char* designation2 = "-", const char* norm = "-") {
        core::ProgramState& s = core::state();
        s.Such_Bezeichnung1 = QString::fromUtf8(designation1);
        s.Such_Bezeichnung2 = QString::fromUtf8(designation2);
        s.Such_Norm = QString::fromUtf8(norm);
        s.Such_Normjahr = QStringLiteral("0");
        s.Such_Normmonat = QStringLiteral("0");
    }
};

// Which tables count: field counts within 67 to 80, the first four names in
// their order, the kind by the name's exact case, never the result table itself.
TEST_F(WholeDatabaseRun, VisitsTheTablesTheListingTestAccepts) {
    std::vector<db::FieldDef> short66 = formatColumns();
    short66.pop_back();
    std::vector<db::FieldDef> swapped = formatColumns();
    std::swap(swapped[2], swapped[3]);
    addMarkedTable(QStringLiteral("C66"), short66);
    addMarkedTable(QStringLiteral("C67"), formatColumns());
    addMarkedTable(QStringLiteral("C80"), withExtraColumns(13));
    addMarkedTable(QStringLiteral("C81"), withExtraColumns(14));
    addMarkedTable(QStringLiteral("SWAPPED"), swapped);
    addMarkedTable(QStringLiteral("tbb klein"), formatColumns());
    addMarkedTable(QStringLiteral("TBB: GROSS"), formatColumns());
    // Hits of a table listed before the result table would be copied twice if it were searched.
    addMarkedTable(QStringLiteral("SAMMLUNG"), formatColumns());

    setCriteria("MARK*");
    core::state().Tabellenart = 1;
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"),
              QStringList({"MARK C67", "MARK C80", "MARK SAMMLUNG", "MARK tbb klein"}));

    conductor_db::Abfragetabelle_loeschen();
    core::state().Tabellenart = 2;
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"), QStringList({"MARK TBB: GROSS"}));
}

TEST_F(WholeDatabaseRun, HitsComeTableByTableEachTableSorted) {
    setCriteria("-", "Al*");
    core::state().Tabellenart = 1;
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"),
              QStringList({"243-AL1/39-ST1A", "AL 50", "O'NEIL 95", "243-AL1/39-ST1A"}));
    EXPECT_EQ(columnOf(kResultTable, "Norm"), QStringList({"EN 50182", "DIN 48201", "DIN 48201", "DIN 48204"}));
    // The run leaves the last table it visited.
    EXPECT_EQ(core::state().aktuelle_Tabelle, kSecondTable);
}

TEST_F(WholeDatabaseRun, WithoutCriterionEveryRecordOfEveryTableIsCopiedInStoredOrder) {
    setCriteria("-");
    core::state().Tabellenart = 1;
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"),
              QStringList({"243-AL1/39-ST1A", "0", "NULL-SEIL", "O'NEIL 95", "AL 50", "243-AL1/39-ST1A"}));
}

// Every column a hit's table holds reaches the result table, not only the 38 of the copy list.
TEST_F(WholeDatabaseRun, AHitKeepsEveryColumnOfItsRecord) {
    const struct {
        std::int16_t kind;
        QString table;
        const char* designation;
        const char* norm;
    } hits[] = {{1, kSecondTable, "O'NEIL*", "*"}, {1, kConductorTable, "243*", "EN*"}, {2, kBusbarTable, "AL 40x5", "*"}};
    for (const auto& hit : hits) {
        SCOPED_TRACE(hit.designation);
        conductor_db::Abfragetabelle_loeschen();
        setCriteria(hit.designation, "-", hit.norm);
        core::state().Tabellenart = hit.kind;
        search::sqlcommand_Seil_suchen_gesamt();
        db::Database database = db::Database::open(databasePath());
        const QString pattern = QString::fromUtf8(hit.designation).replace(QStringLiteral("'"), QStringLiteral("''"));
        const QString where = QStringLiteral(" WHERE Bezeichnung1 like '%1' And Norm like '%2'").arg(pattern, QString::fromUtf8(hit.norm));
        db::Recordset source = database.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(hit.table) + where);
        db::Recordset copied = database.openRecordset(kResultTable);
        ASSERT_EQ(copied.recordCount(), 1);
        for (const ColumnSpec& column : kSeiltabelle) {
            const QString name = QString::fromUtf8(column.name);
            EXPECT_EQ(copied.field(name).value().toText(), source.field(name).value().toText()) << column.name;
        }
    }
}

// A table without one of the copied columns ends the run at its statement; the tables before it keep their hits.
TEST_F(WholeDatabaseRun, AnErrorEndsTheRunWithItsOwnBoxAndKeepsTheHitsSoFar) {
    std::vector<db::FieldDef> withoutWeight = formatColumns();
    for (db::FieldDef& field : withoutWeight)
        if (field.name == QLatin1String("Seilgewicht")) field.name = QStringLiteral("Gewicht");
    addTable(QStringLiteral("LEITER C"), withoutWeight, {{{"Bezeichnung1", "243-C"}}});
    addTable(QStringLiteral("LEITER D"), formatColumns(), {{{"Bezeichnung1", "243-D"}}});

    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Error 3061 in sqlcommand_Seil_suchen_gesamt\r\nFehler 3061 bei Zeile 8 aufgetreten."),
                  dialogs::box::Critical});
    setCriteria("243*");
    core::state().Tabellenart = 1;
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_EQ(columnOf(kResultTable, "Norm"), QStringList({"EN 50182", "DIN 48204"}));
    EXPECT_EQ(core::state().aktuelle_Tabelle, QStringLiteral("LEITER C"));
}

// The extended run's differences, seen through a result table that is already there.
TEST_F(WholeDatabaseRun, ARunCreatesTheResultTableAfreshAndNamesItselfInItsBox) {
    search::Abfragetabelle_anlegen();
    testing::MessageBoxScript boxes;
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    boxes.expect({QStringLiteral("Error 3010 in sqlcommand_Seil_suchen_gesamt_11\r\nError 3010 at row Zeile 1 occured."),
                  dialogs::box::Critical});
    search::runWholeDatabase(search::kExtendedRun, [] { return search::TableConditions{";", ""}; });
    EXPECT_TRUE(columnOf(kResultTable, "Bezeichnung1").isEmpty());
}

TEST_F(WholeDatabaseRun, ExtendedRunCopiesWhatItsConditionsSelect) {
    core::state().Tabellenart = 2;
    QStringList visited;
    search::runWholeDatabase(search::kExtendedRun, [&visited] {
        visited << core::state().aktuelle_Tabelle;
        return search::TableConditions{QStringLiteral(" WHERE (([%1].Seildurchmesser >= 50));").arg(core::state().aktuelle_Tabelle),
                                       QStringLiteral(" ORDER BY [Bezeichnung1];")};
    });
    EXPECT_EQ(visited, QStringList({kBusbarTable}));
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"), QStringList({"AL 100x5"}));
}

TEST_F(WholeDatabaseRun, NoTableOfTheKindLeavesAnEmptyResultTable) {
    setCriteria("-");
    core::state().Tabellenart = 0;
    core::state().aktuelle_Tabelle = QStringLiteral("vorher");
    search::sqlcommand_Seil_suchen_gesamt();
    EXPECT_TRUE(tableExists(kResultTable));
    EXPECT_TRUE(columnOf(kResultTable, "Bezeichnung1").isEmpty());
    EXPECT_EQ(core::state().aktuelle_Tabelle, QStringLiteral("vorher"));
}

TEST_F(WholeDatabaseRun, TheResultTableHasTheColumnsOfANewConductorTable) {
    search::Abfragetabelle_anlegen();
    db::Database database = db::Database::open(databasePath());
    const std::vector<db::FieldDef> fields = database.tableDefs().item(kResultTable).fields();
    ASSERT_EQ(fields.size(), kSeiltabelle.size());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        EXPECT_EQ(fields[index].name, QString::fromUtf8(kSeiltabelle[index].name));
        EXPECT_EQ(fields[index].type, kSeiltabelle[index].type);
        EXPECT_EQ(fields[index].size, kSeiltabelle[index].size);
    }
}

// Another program takes the write lock right before the run's transaction
// begins, after the result table is made, and holds it for `hold` or until a
// box is seen. The run reads before it copies: a lock taken only for the
// copies would be refused at once, whatever the wait.
class WholeDatabaseRunWhileAnotherWrites : public WholeDatabaseRun {
protected:
    void runWhileLocked(std::chrono::milliseconds hold) {
        conductor_db::Abfragetabelle_loeschen();
        const db::ScopedBeforeOwnWrite atTheTransaction([&] {
            if (!lock_ && tableExists(kResultTable)) lock_.emplace(databasePath(), hold);
        });
        setCriteria("-");
        core::state().Tabellenart = 1;
        search::sqlcommand_Seil_suchen_gesamt();
        EXPECT_TRUE(lock_.has_value()) << "the other program took no lock";
    }
    void releaseLock() {
        if (lock_) lock_->release();
    }

private:
    std::optional<testing::HeldWriteLock> lock_;
};

TEST_F(WholeDatabaseRunWhileAnotherWrites, AWriteOfASecondIsWaitedFor) {
    testing::MessageBoxScript boxes;
    runWhileLocked(std::chrono::seconds(1));
    EXPECT_EQ(columnOf(kResultTable, "Bezeichnung1"),
              QStringList({"243-AL1/39-ST1A", "0", "NULL-SEIL", "O'NEIL 95", "AL 50", "243-AL1/39-ST1A"}));
}

TEST_F(WholeDatabaseRunWhileAnotherWrites, ALockHeldBeyondTheWaitIsReportedAndNothingIsLost) {
    const QStringList tableBefore = columnOf(kConductorTable, "Bezeichnung1");
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Error 3045 in sqlcommand_Seil_suchen_gesamt\r\nFehler 3045 bei Zeile 2 aufgetreten."),
                  dialogs::box::Critical, dialogs::applicationTitle, dialogs::box::AnswerOk, [this] { releaseLock(); }});
    runWhileLocked(std::chrono::seconds(10));
    EXPECT_TRUE(columnOf(kResultTable, "Bezeichnung1").isEmpty());
    EXPECT_EQ(columnOf(kConductorTable, "Bezeichnung1"), tableBefore);
}

}  // namespace
}  // namespace zelvik::search_test
