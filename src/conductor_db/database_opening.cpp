#include "conductor_db/database_opening.h"

#include "app/program_state.h"
#include "app/step_runner.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/temporary_tables.h"

namespace zelvik::conductor_db {

db::Database Datenbank_oeffnen() { return db::Database::open(app::state().Seildatei_pfad); }

void S00_Seildatenbank_oeffnen() {
    const app::ErrorTrap trap =
        app::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("S00_Seildatenbank_oeffnen"));
    app::runNumberedSteps(trap, {
        {1, [] { Tabellenauswahl_leeren(); }},
        {2, [] { Abfragetabelle_loeschen(); }},
        {3, [] { Alle_Seile_Tabelle_loeschen(); }},
        {4, [&trap] { return Seiltabellen_auflisten(EmptyListing::Report, &trap) ? app::StepFlow::Next
                                                                                  : app::StepFlow::Leave; }},
        {5, [] { app::state().Passwort_aktion = 0; }},
    });
}

}  // namespace zelvik::conductor_db
