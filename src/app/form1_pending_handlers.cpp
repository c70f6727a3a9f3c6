#include "app/form1_handlers.h"

// Handlers whose behaviour comes with the window's command, layout and menu
// features; each is bound to its event already and does nothing yet.
namespace zelvik::app::form1_handlers {

void m_conductortables_Click(Form1&) {}
void m_TBBtables_Click(Form1&) {}
void m_Import_Tab_Plendor65_Click(Form1&) {}
void mDruckvorschau_aus_Click(Form1&) {}
void mDruckvorschau_ein_Click(Form1&) {}
void mVollbildaus_Click(Form1&) {}
void mVollbildein_Click(Form1&) {}
void mFirmenlogo_ausgeben_Click(Form1&) {}
void mFirmenlogo_nicht_ausgeben_Click(Form1&) {}
void m_userinterface_english_Click(Form1&) {}
void m_userinterface_german_Click(Form1&) {}
void m_printer_german_Click(Form1&) {}
void m_printer_english_Click(Form1&) {}
void m_sprachwahlprogrammstart_Click(Form1&) {}
void muserbook_Click(Form1&) {}
void mshortdescription_Click(Form1&) {}
void mInfo1_Click(Form1&) {}

}  // namespace zelvik::app::form1_handlers
