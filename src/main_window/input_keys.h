#pragma once

#include <cstdint>

namespace zelvik {
class Form1;
namespace forms {
class Control;
}
}  // namespace zelvik

// The keys of the data sheet's input boxes and of the type and shape lists.
namespace zelvik::field_panel {

// Before the box or list acts on the key: Enter moves the focus to the next
// shown box of the box's chain and brings that box's page into view; the
// numeric boxes then pass the key through the decimal-separator filter, which
// swallows Enter and everything but digits, Backspace, "-", "*" and the
// locale's separator. A box outside the chains is left alone. In the search
// input (Sucheingabe_aktiv) Enter in the month box Text4 moves to Run search.
void Eingabetaste_behandeln(Form1& form, forms::Control& box, std::int16_t& keyAscii);

}  // namespace zelvik::field_panel
