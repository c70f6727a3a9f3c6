#include "editing/protected_actions.h"

#include "core/program_state.h"
#include "editing/edit_mode.h"
#include "main_window/form1.h"

namespace zelvik::editing {

bool titleShowsQueryResult() { return form1().Bezeichnung57.caption() == core::state().Abfragetabelle_name; }

void Aenderung_anfordern(std::int16_t aenderungsmodus, std::int16_t passwortAktion) {
    if (titleShowsQueryResult()) return;
    core::ProgramState& s = core::state();
    s.Aenderungsmodus = aenderungsmodus;
    s.Passwort_aktion = passwortAktion;
    if (s.Passwortschutz_aus == core::flag::True) Aenderungsmodus_starten();
}

}  // namespace zelvik::editing
