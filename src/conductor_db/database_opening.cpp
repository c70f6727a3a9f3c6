#include "conductor_db/database_opening.h"

#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/temporary_tables.h"
#include "core/program_state.h"
#include "core/step_runner.h"

namespace zelvik::conductor_db {

db::Database Datenbank_oeffnen() { return db::Database::open(core::state().Seildatei_pfad); }

void S00_Seildatenbank_oeffnen() {
    const core::ErrorTrap trap =
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("S00_Seildatenbank_oeffnen"));
    core::runNumberedSteps(trap, {
        {1, [] { Tabellenauswahl_leeren(); }},
        {2, [] { Abfragetabelle_loeschen(); }},
        {3, [] { Alle_Seile_Tabelle_loeschen(); }},
        {4, [&trap] { return Seiltabellen_auflisten(EmptyListing::Report, &trap) ? core::StepFlow::Next
                                                                                  : core::StepFlow::Leave; }},
        {5, [] { core::state().Passwort_aktion = 0; }},
    });
}

}  // namespace zelvik::conductor_db
