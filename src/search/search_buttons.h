#pragma once

namespace zelvik {
class Form1;
}

// The button bar and the search-option menu items as the search modes set
// them. A button leaves the bar's visible row at Top 1400, disabled, and comes
// back at Top 100, enabled; its Visible is never touched.
namespace zelvik::search {

// The nine buttons of browse mode, in the order the modes move them:
// Command1, Befehl1, Befehl4, Befehl5, Befehl2, Befehl7, Command2, Befehl6, Command7.
void parkBrowseButtons(Form1& form);
void bringBackParkedButtons(Form1& form);

// Cancel (Befehl8) and Run search (Befehl11).
void showSearchButtons(Form1& form);
void parkSearchButtons(Form1& form);

// mIn_akt_tab, mSuchabfrage_einfach and mSuchabfrage_erweitert.
void setSearchOptionItems(Form1& form, bool enabled);

}  // namespace zelvik::search
