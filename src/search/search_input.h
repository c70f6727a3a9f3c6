#pragma once

// The search-input mode of the main window.
namespace zelvik::search {

// Turns the window from browsing into the input of the search option in
// Suchoption_Wert: input layout, the blue title, for options 1 and 2 the five
// header boxes set to "-" with the data sheet hidden, for option 11 the
// extended panel over the header with its criteria boxes set to "-"; the
// navigator hidden, the browse buttons parked, Cancel and Run search in the
// bar, the search-option menu items disabled. Reads no data.
void Seil_suchen_eingabe();

}  // namespace zelvik::search
