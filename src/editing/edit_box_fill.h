#pragma once

#include <cstdint>

namespace zelvik {
class Form1;
}

// What each input box receives when an edit begins.
namespace zelvik::editing {

// Modify (1) and modify-and-add (2) copy the trimmed caption of each box's
// display label, add (3) empties the boxes; a box of a row the table kind
// lacks gets "-". With a table kind other than 1 or 2 the kind-bound boxes
// keep their text. The core's resistivity, the one value the display rounds,
// is read from the record as stored.
void fillInputBoxes(Form1& form, std::int16_t aenderungsmodus, std::int16_t tabellenart);

// The type and shape lists take the record's codes (1, 2) or entry 0 (3); a
// code outside its list becomes 0.
void selectListCodes(Form1& form, std::int16_t aenderungsmodus);

}  // namespace zelvik::editing
