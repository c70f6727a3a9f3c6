#include "search/result_table.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"

namespace zelvik::search {

void Abfragetabelle_anlegen() {
    const QString& name = core::state().Abfragetabelle_name;
    db::Database database = conductor_db::Datenbank_oeffnen();
    conductor_db::createSeiltabelle(database, name);
    database.openRecordset(name).close();
    database.close();
}

}  // namespace zelvik::search
