#include "search/extended_search.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/temporary_tables.h"
#include "core/input_error.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/tab_control.h"
#include "search/extended_criteria.h"
#include "search/search_messages.h"
#include "search/search_outcome.h"
#include "search/whole_database_run.h"

namespace zelvik::search {

namespace {

bool entriesValid(Form1& form) {
    for (const CriteriaBox& row : criteriaBoxes()) {
        if (isValidEntry(row, entryOf(form, row))) continue;
        core::Eingabefehler_melden(fieldName(form, row));
        forms::focusOnItsPage(row.box(form));
        return false;
    }
    return true;
}

// The patterns first, then the bounds; a bound that does not fit ends the
// search with error 6, the criteria kept before it keeping their new values.
void keepCriteria(Form1& form) {
    core::ProgramState& s = core::state();
    for (const CriteriaBox& row : criteriaBoxes())
        if (row.feeds == Feeds::Pattern) s.*row.pattern = entryOf(form, row);
    for (const CriteriaBox& row : criteriaBoxes()) keepBound(row, entryOf(form, row), s.Such_Grenzen);
}

void showFirstHit(Form1& form) {
    core::ProgramState& s = core::state();
    s.aktuelle_Tabelle = s.Abfragetabelle_name;
    s.Anzeigequelle = 1;
    conductor_db::S10_anzeige_seil1_access();
    form.Picture3.setVisible(false);
    form.Picture22.setVisible(true);
    form.Picture22.setLeft(s.Picture22_Left_Start);
    setResultTitle(form, s.Anzeigequelle);
    Suchergebnis_anzeigen(form);
    // The result table is browsed, not edited.
    for (forms::CommandButton* button : {&form.Befehl5, &form.Befehl2, &form.Befehl7, &form.Command2})
        button->setEnabled(false);
}

void runExtendedSearch(BrowseStateKeeper& keeper) {
    Form1& form = form1();
    conductor_db::Abfragetabelle_loeschen();
    if (!entriesValid(form)) return;
    keepCriteria(form);
    sqlcommand_Seil_suchen_gesamt_11();
    if (Treffer_zaehlen(core::state().Abfragetabelle_name) == 0) {
        Nicht_gefunden_melden();
        return;
    }
    keeper.keepSearchResult();
    showFirstHit(form);
}

}  // namespace

void Seil_suchen_erweitert() {
    BrowseStateKeeper keeper;
    try {
        runExtendedSearch(keeper);
    } catch (const NumberedError& error) {
        Suchfehler_melden(error.number(), SearchKind::Extended);
    }
}

}  // namespace zelvik::search
