#pragma once

#include "main_window/form1.h"

#include <cstdint>

// The main window's event handlers: where a user's action meets the
// subsystems. The event map binds them to the window's controls.
namespace zelvik::app::form1_handlers {

void Form_Load(Form1& form);
void Form_Activate(Form1& form);
void Form_Resize(Form1& form);
void Form_Unload(Form1& form, std::int16_t& Cancel);

void Option1_Click(Form1& form, std::int16_t Index);
void HScroll1_Change(Form1& form);
void Combo1_Click(Form1& form);
void Command1_Click(Form1& form);
void Command3_Click(Form1& form);
void Command4_Click(Form1& form);
void Command5_Click(Form1& form);
void Command6_Click(Form1& form);
void Command7_Click(Form1& form);

void Befehl1_Click(Form1& form);
void Befehl2_Click(Form1& form);
void Befehl3_Click(Form1& form, std::int16_t Index);
// The search button, hidden for good: the only way into the search input.
void Befehl4_Click(Form1& form);
void Befehl5_Click(Form1& form);
void Befehl6_Click(Form1& form);
void Befehl7_Click(Form1& form);
void Befehl8_Click(Form1& form);
void Befehl9_Click(Form1& form);
void Befehl10_Click(Form1& form);
void Befehl11_Click(Form1& form);
void Command2_Click(Form1& form);
void Command2_KeyPress(Form1& form, std::int16_t& KeyAscii);

void Combo2_Click(Form1& form);
void Combo2_KeyPress(Form1& form, std::int16_t& KeyAscii);
void Combo3_Click(Form1& form);
void Combo3_KeyPress(Form1& form, std::int16_t& KeyAscii);
// KeyPress of the single input boxes of the header and the data sheet
// (every one but Text2 and Text17), and of the array Text22.
void InputBox_KeyPress(Form1& form, forms::TextBox& box, std::int16_t& KeyAscii);
void Text22_KeyPress(Form1& form, std::int16_t Index, std::int16_t& KeyAscii);

void m_conductortables_Click(Form1& form);
void m_TBBtables_Click(Form1& form);
void m_Import_Tab_Plendor65_Click(Form1& form);
void mSuchAccessSeildaten_Click(Form1& form);
void mPasswort_aendern_Click(Form1& form);
void mPasswort_deactivate_Click(Form1& form);
void mPasswort_activate_Click(Form1& form);
void mDruckerauswahl_Click(Form1& form);
void mDruckvorschau_aus_Click(Form1& form);
void mDruckvorschau_ein_Click(Form1& form);
void mVollbildaus_Click(Form1& form);
void mVollbildein_Click(Form1& form);
void mFirmenlogo_ausgeben_Click(Form1& form);
void mFirmenlogo_nicht_ausgeben_Click(Form1& form);
void mFirmenlogo_anzeigen_Click(Form1& form);
void m_userinterface_english_Click(Form1& form);
void m_userinterface_german_Click(Form1& form);
void m_printer_german_Click(Form1& form);
void m_printer_english_Click(Form1& form);
void m_sprachwahlprogrammstart_Click(Form1& form);
void muserbook_Click(Form1& form);
void mshortdescription_Click(Form1& form);
void mInfo1_Click(Form1& form);
void mBeenden_Click(Form1& form);

}  // namespace zelvik::app::form1_handlers
