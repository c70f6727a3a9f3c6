#pragma once

#include <cstdint>

// The table chooser and the record scroll bar of the main window: picking a
// table (by button or from the list of further tables), bringing the chooser
// back, the mode that marks a table to delete, and the scroll bar's Change.
// Form1's event handlers of these controls run these.
namespace zelvik::table_navigation {

// A table button: marks the table; outside the deletion mode also closes the
// chooser, shows the first record and locks the table-kind menu items.
void Option1_Click(std::int16_t index);
// An entry of the list of further tables: the same as a table button, but
// the table-kind menu items stay as they are.
void Combo1_Click();
// "Tabellen-Auswahl": the chooser again, browse source 0, no table button set.
void Command1_Click();
// "Seilgruppe löschen": into the deletion mode.
void Command4_Click();
// "Abbrechen" of the deletion mode.
void Command5_Click();
// Ends the deletion mode, if it is on, as its "Abbrechen" does.
void leaveDeletionMode();
// "Ausgewählte Seilgruppe löschen": asks, deletes the marked table, ends the mode.
void Command6_Click();
// The record scroll bar moved: shows its record while Blaettern_aktiv is set.
void HScroll1_Change();

}  // namespace zelvik::table_navigation
