#include "app/form1_handlers.h"

// Handlers whose behaviour comes with the window's command, layout and menu
// features; each is bound to its event already and does nothing yet.
namespace zelvik::app::form1_handlers {

void Befehl3_Click(Form1&, std::int16_t) {}

void Befehl2_Click(Form1&) {}
void Befehl6_Click(Form1&) {}
void mPasswort_aendern_Click(Form1&) {}
void mPasswort_deactivate_Click(Form1&) {}
void mPasswort_activate_Click(Form1&) {}
void mDruckerauswahl_Click(Form1&) {}
void mFirmenlogo_anzeigen_Click(Form1&) {}

}  // namespace zelvik::app::form1_handlers
