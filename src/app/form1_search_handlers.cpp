#include "app/form1_handlers.h"

#include "core/program_state.h"
#include "search/extended_search.h"
#include "search/search_buttons.h"
#include "search/search_input.h"
#include "search/simple_search.h"

// The search button and the run-search button of the search input.
namespace zelvik::app::form1_handlers {

void Befehl4_Click(Form1&) { search::Seil_suchen_eingabe(); }

// Options 1 and 2 are the simple search, any other option the extended one.
// Whatever the outcome, no record of a search result is changed from the bar.
void Befehl11_Click(Form1& form) {
    const std::int16_t option = core::state().Suchoption_Wert;
    if (option == 1 || option == 2)
        search::Seil_suchen_einfach();
    else
        search::Seil_suchen_erweitert();
    for (forms::CommandButton* button : {&form.Befehl2, &form.Befehl5, &form.Befehl7, &form.Command2})
        button->setEnabled(false);
    search::setSearchOptionItems(form, true);
}

}  // namespace zelvik::app::form1_handlers
