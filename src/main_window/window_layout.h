#pragma once

namespace zelvik {

// Lays the main window out for Vollbild_Option (1 maximised, 2 a normal window
// of 20490 x 11520 twips at 0, 0; any other value keeps the window as it is),
// relabels it, returns the data sheet to display layout (input layout while an
// edit lasts), centres the panels and
// ticks the interface-language items. Running it on a laid-out window changes nothing.
void Fensterlayout_setzen();

// (total - part) \ 2: the difference rounded, then halved toward zero.
int halfDifference(int total, int part);

}  // namespace zelvik
