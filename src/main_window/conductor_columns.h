#pragma once

#include "main_window/form1_control_ref.h"
#include "platform/db/field_type.h"

#include <array>
#include <cstdint>
#include <span>

// What each column of the conductor and busbar tables is: its place in the
// table format, the controls of the main window that show and take it, and
// the rule by which each use of it (display, check, write, data sheet,
// hand-over) treats it. Each use takes from this one table what it needs, in
// the order its own work fixes, so that adding or renaming a column touches
// one row here.
namespace zelvik::columns {

// A column, by its place in the table format. Uses name a column by its Id;
// its stored name is in the description only.
enum class Id : std::uint8_t {
    Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, conductor_type, conductor_shape,
    Seilquerschnitt, Seildurchmesser, TBBWandstaerke, Seilgewicht, Res_56_single, WDZ, EModul,
    Bemerkung, DCwiderstand20Leiter, GMR, ACR_Frequenz_Plendor, ACR1, TACR1, ACR2, TACR2, ACR3,
    TACR3, ACR4, TACR4, ACR5, TACR5, ACR6, TACR6, Stromstaerke, seiltemp_max, Berechnungsverfahren,
    bei_Windgeschwindigkeit, bei_Umgebungstemperatur, bei_Globalstrahlung, DrahtzahlLeiter,
    DrahtdurchmesserLeiter, DrahtlagenzahlLeiter, Mantelquerschnitt, Dichte_Leiterwerkstoff1,
    c_leiter20, beta_leiter20, DC_Resist_Leiter, T_Koeff_DC_Resist_Leiter,
    T_KoeffQuadrat_DC_resistivity20_Leiter, DrahtzahlTraeger, DrahtdurchmesserTraeger,
    KerndurchmesserTraeger, KernquerschnittTraeger, Dichte_Traegerwerkstoff1, c_traeger20,
    beta_traeger20, DC_Resist_traeger, T_Koeff_DC_Resist_traeger,
    T_KoeffQuadrat_DC_resistivity20_Traeger, Res_57_single, Res_58_single, Res_59_single,
    Res_60_double, Res_61_double, Res_62_double, Res_63_double, Res_64_double, Res_65_double,
    Res_66_double, Res_67_double,
};

inline constexpr std::size_t kColumnCount = 67;

// Which table kinds use a column: both, conductor tables only, busbar tables
// only, or none (reserve columns are created and never read or written).
enum class ColumnKind { Both, Conductor, Busbar, Reserve };

// Which values of Tabellenart the field pair of a column applies to. `Any`
// pairs are switched whatever Tabellenart holds; the others only when it is 1 or 2.
enum class ShownFor { Any, ConductorTables, BusbarTables, BothKinds };

// How the display shows a row.
enum class DisplayRule {
    Dash,        // shown; "-" for a missing value, else the value as stored
    DashMasked,  // as Dash, a present value with the mask "##0.00#"
    Stored,      // shown; the value as stored, no test
    Hidden,      // row hidden, empty value label
    HiddenDash,  // row hidden, "-" in the value label
    None,        // not a row of the display (the header, the codes, the reserves)
};

// What confirming an edit demands of the box.
enum class CheckRule : std::uint8_t { None, Nicht_leer, Zahl_oder_Strich, TypeCode, ShapeCode };

// How the input boxes become the columns of a stored record.
enum class WriteRule : std::uint8_t {
    Grossschrift_oder_Strich,  // trimmed, upper case; "-" for an empty box
    Text_oder_Strich,          // trimmed; "-" for an empty box
    Zahl_oder_Null,            // trimmed; "0" for an empty box or exactly "-"
    Code_oder_Null,            // the type or shape code as one digit, "0" for any other
    Immer_Null,                // "0" whatever the boxes hold
    None,                      // not written: the column keeps what it holds
};

// How the data sheet prints the value.
enum class SheetRule {
    Absent,             // not on this kind's sheet
    Dash,               // the column's value; "-" when it is empty, blanks only or "0"
    DashKeepingBlanks,  // the same, but a value of blanks only prints its blanks
    DashMasked,         // the dash rule, then the number with one or two decimals
    Fixed,              // "-", whatever the record holds
    Note,               // the note, on one to three lines
};

// How a field of the hand-over record is filled from the column's display label.
enum class HandOverRule {
    None,            // not handed over
    Text,            // trimmed, cut or padded with blanks to the column's size, one byte a character
    Int16,           // rounded, a half to the even neighbour
    Single,          // float32
    DoubleOfSingle,  // float32 precision, widened to float64
    Code,            // Leiterart or Leiteroberflaeche as float32
};

template <class Rule>
struct ByKind {
    Rule conductorTables;
    Rule busbarTables;

    constexpr Rule forKind(std::int16_t tabellenart) const { return tabellenart == 1 ? conductorTables : busbarTables; }
};

// The controls of the main window that show and take the column.
struct Controls {
    form1_refs::ControlRef inputBox;      // the box or list it is entered in; nullptr: none
    form1_refs::ControlRef displayLabel;  // nullptr: none
    ShownFor shownFor;
    form1_refs::LabelGroup captionLabels;  // shown and hidden with the value
    form1_refs::LabelGroup unitLabels;
    form1_refs::ControlRef heading;  // a group heading the display switches with the row; nullptr: none
};

// The label that names the box in the invalid-input message.
struct CheckCaption {
    form1_refs::ControlRef label;
    bool atTemperature;  // the message appends "at temperature" to the caption
};

// Where the data sheet prints the value, in twips (left edge x, centred on the line y).
struct SheetPlace {
    int y;
    int x;
    ByKind<SheetRule> rule;
    double busbarSize = 10;
};

// The field of the hand-over record that carries the column.
struct HandOverPlace {
    int offset;
    HandOverRule rule;
};

struct Column {
    Id id;
    const char* name;  // as the tables hold it
    db::FieldType type;
    int size;  // characters of a Text column, else 0
    const char* unit;
    ColumnKind kind;
    Controls controls;
    CheckRule check;
    CheckCaption checkCaption;
    ByKind<WriteRule> write;
    ByKind<DisplayRule> display;
    SheetPlace sheet;
    HandOverPlace handOver;
};

// The columns in table order: `kColumns[i].id` is the i-th Id.
extern const std::array<Column, kColumnCount> kColumns;

constexpr std::size_t indexOf(Id id) { return static_cast<std::size_t>(id); }
inline const Column& column(Id id) { return kColumns[indexOf(id)]; }

}  // namespace zelvik::columns
