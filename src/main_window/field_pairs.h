#pragma once

#include "main_window/conductor_columns.h"
#include "main_window/form1_control_ref.h"

#include <cstdint>
#include <span>

// The data sheet's field pairs: each value of a record is held by an input
// box lying over a display label at the same place. Both layout switches walk
// this table in its order.
namespace zelvik::field_panel {

using ShownFor = columns::ShownFor;

struct FieldPair {
    form1_refs::ControlRef inputBox;
    form1_refs::ControlRef displayLabel;
    ShownFor shownFor;
    form1_refs::LabelGroup captionLabels;  // switched before the pair
    form1_refs::LabelGroup unitLabels;     // switched after the pair
};

// Rows 1 to 5 are the header; the type and shape lists come between them and row 6.
inline constexpr std::size_t kHeaderRows = 5;
std::span<const FieldPair> fieldPairs();

// Whether the row is switched at all for this Tabellenart.
bool isSwitched(ShownFor shownFor, std::int16_t tabellenart);
// Whether a switched row applies to this Tabellenart (1 or 2).
bool applies(ShownFor shownFor, std::int16_t tabellenart);

}  // namespace zelvik::field_panel
