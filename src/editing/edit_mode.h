#pragma once

#include <cstdint>

// Edit mode: the data sheet turned into the input boxes of one record, for
// the edit kind in Aenderungsmodus (1 modify, 2 modify and add as new, 3 add).
namespace zelvik::editing {

// The password window closed, then input layout, the kind's title, Cancel and
// one confirm button in place of the browse buttons, and the boxes filled from
// the shown record (1, 2) or empty (3); the focus on the first designation.
// Any other kind only switches the layout and the buttons' browse face off.
void Aenderungsmodus_starten();

}  // namespace zelvik::editing
