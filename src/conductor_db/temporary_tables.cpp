#include "conductor_db/temporary_tables.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/listing_test.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "platform/db/read_hold.h"

namespace zelvik::conductor_db {

namespace {

// The structure test with the name condition "is the table to drop".
bool isTheTableToDrop(db::Database& database, const db::TableDef& table, const QString& name,
                      db::Recordset& recordset) {
    if (table.attributes() != 0) return false;
    recordset = database.openRecordset(table.name());
    return table.name() == name && hasSeiltabelleStructure(recordset);
}

void dropTable(db::Database& database, const QString& name, db::Recordset& recordset,
               std::optional<db::ReadHold>& hold) {
    recordset.close();
    hold.reset();  // the drop writes
    core::ProgramState& s = core::state();
    s.SQL_Text = QStringLiteral("Drop table [") + name + QStringLiteral("];");
    database.execute(s.SQL_Text);
}

// Walks every table, so that a table that cannot be opened is reported at it;
// an error at one table goes on with the next when the handler says so.
void dropTemporaryTable(const QString& procedure, const QString& name) {
    const core::ErrorTrap trap = core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), procedure);
    db::Database database;
    db::TableDefs tables;
    const auto opened = core::runNumberedSteps(trap, {{1, [&] {
        database = Datenbank_oeffnen();
        tables = database.tableDefs();
    }}});
    if (opened != core::StepsOutcome::Completed || !database.isSet()) return;
    std::optional<db::ReadHold> hold = db::holdIfPossible(database);
    db::Recordset recordset;
    const int count = tables.count();
    for (int index = 0; index < count; ++index) {
        const auto visited = core::runNumberedSteps(trap, {{2, [&] {
            const db::TableDef& table = tables.item(index);
            if (isTheTableToDrop(database, table, name, recordset)) dropTable(database, name, recordset, hold);
        }}});
        if (visited != core::StepsOutcome::Completed) return;
    }
}

}  // namespace

void Abfragetabelle_loeschen() {
    dropTemporaryTable(QStringLiteral("Abfragetabelle_loeschen"), core::state().Abfragetabelle_name);
}

void Alle_Seile_Tabelle_loeschen() {
    dropTemporaryTable(QStringLiteral("Alle_Seile_Tabelle_loeschen"), QString::fromLatin1(kAlleSeileTable));
}

}  // namespace zelvik::conductor_db
