#pragma once

#include "main_window/form1_control_ref.h"

#include <span>

// Which display label of the main window shows which column of a record, and
// by which rule, for conductor tables and for busbar tables.
namespace zelvik::conductor_db {

enum class RowRule {
    Dash,        // shown; "-" for a missing value, else the value as stored
    DashMasked,  // as Dash, a present value with the mask "##0.00#"
    Stored,      // shown; the value as stored, no test
    Hidden,      // row hidden, empty value label
    HiddenDash,  // row hidden, "-" in the value label
};

struct DisplayRow {
    const char* column;  // as the display asks for it (the database ignores case)
    form1_refs::ControlRef valueLabel;
    form1_refs::LabelGroup captionLabels;
    form1_refs::LabelGroup unitLabels;
    RowRule conductorTables;
    RowRule busbarTables;

    RowRule ruleFor(std::int16_t tabellenart) const { return tabellenart == 1 ? conductorTables : busbarTables; }
};

// The rows in the order the display fills them.
std::span<const DisplayRow> displayRows();

// The header labels, shown as stored for every table kind, in the order filled.
struct HeaderField {
    const char* column;
    form1_refs::ControlRef valueLabel;
};
std::span<const HeaderField> headerFields();

}  // namespace zelvik::conductor_db
