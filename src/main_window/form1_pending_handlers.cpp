/*
 * Empty definitions of Form1 event handlers, which the member pointers and lambdas of the event
 * map refer to and which must exist for the program to link. A body written here takes effect
 * without any change to the binding. If a handler is defined in another file instead, its line
 * here has to go, because a member function can be defined only once.
 */
#include "main_window/form1.h"

// Handlers whose behaviour comes with the window's command, layout and menu
// features; each is bound to its event already and does nothing yet.
namespace zelvik {

void Form1::Befehl3_Click(std::int16_t) {}
// The key handlers leave the referenced key as it is, so the caller goes on with the key it passed
// in.
void Form1::Command2_KeyPress(std::int16_t&) {}
void Form1::Combo2_KeyPress(std::int16_t&) {}
void Form1::Combo3_KeyPress(std::int16_t&) {}
void Form1::InputBox_KeyPress(forms::TextBox&, std::int16_t&) {}
void Form1::Text22_KeyPress(std::int16_t, std::int16_t&) {}

void Form1::Befehl2_Click() {}
void Form1::Befehl5_Click() {}
void Form1::Befehl6_Click() {}
void Form1::Befehl7_Click() {}
void Form1::Befehl8_Click() {}
void Form1::Befehl9_Click() {}
void Form1::Befehl10_Click() {}
void Form1::Command2_Click() {}
void Form1::m_conductortables_Click() {}
void Form1::m_TBBtables_Click() {}
void Form1::m_Import_Tab_Plendor65_Click() {}
void Form1::mPasswort_aendern_Click() {}
void Form1::mPasswort_deactivate_Click() {}
void Form1::mPasswort_activate_Click() {}
void Form1::mDruckerauswahl_Click() {}
void Form1::mDruckvorschau_aus_Click() {}
void Form1::mDruckvorschau_ein_Click() {}
void Form1::mVollbildaus_Click() {}
void Form1::mVollbildein_Click() {}
void Form1::mFirmenlogo_ausgeben_Click() {}
void Form1::mFirmenlogo_nicht_ausgeben_Click() {}
void Form1::mFirmenlogo_anzeigen_Click() {}
void Form1::m_userinterface_english_Click() {}
void Form1::m_userinterface_german_Click() {}
void Form1::m_printer_german_Click() {}
void Form1::m_printer_english_Click() {}
void Form1::m_sprachwahlprogrammstart_Click() {}
void Form1::muserbook_Click() {}
void Form1::mshortdescription_Click() {}
void Form1::mInfo1_Click() {}

}  // namespace zelvik
