#pragma once

#include "main_window/conductor_columns.h"
#include "main_window/form1_control_ref.h"

#include <cstdint>
#include <span>

// Which display label of the main window shows which column of a record, and
// by which rule, for conductor tables and for busbar tables.
namespace zelvik::conductor_db {

using RowRule = columns::DisplayRule;

struct DisplayRow {
    const char* column;
    form1_refs::ControlRef valueLabel;
    form1_refs::LabelGroup captionLabels;
    form1_refs::LabelGroup unitLabels;
    form1_refs::ControlRef heading;  // nullptr: none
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
