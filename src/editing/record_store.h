#pragma once

// Confirming an edit: check the boxes, then store them into the shown table
// or search result and return the window to browsing.
namespace zelvik::editing {

// A modify (Aenderungsmodus 1) writes the record edit mode started from, found
// by its identity, modify-and-add (2) and add (3) a new record; a modify that
// finds no record adds one, and says so when another program removed or
// changed the edited one, whose version then stays as it is, or when the
// labels showed no one record. The record is
// written by one update or not at all. Errors go to the central error
// handler; a run it ends before or at the update stores nothing and stays in
// edit mode.
void S16_Seil_ändern_bestaetigen();

}  // namespace zelvik::editing
