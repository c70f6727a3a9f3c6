#include "app/form1_handlers.h"

#include "editing/protected_actions.h"

// The settings menu's password items: change it, switch the protection off
// for the session (behind the password), switch it on again.
namespace zelvik::app::form1_handlers {

void mPasswort_aendern_Click(Form1&) { editing::Passwort_aendern_zeigen(); }
void mPasswort_deactivate_Click(Form1&) { editing::Passwortschutz_deaktivieren(); }
void mPasswort_activate_Click(Form1&) { editing::Passwortschutz_aktivieren(); }

}  // namespace zelvik::app::form1_handlers
