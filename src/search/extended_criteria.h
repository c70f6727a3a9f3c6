#pragma once

#include "core/program_state.h"
#include "main_window/conductor_columns.h"
#include "main_window/form1_control_ref.h"

#include <QString>

#include <cstdint>
#include <span>

// The 36 boxes of the extended-search panel in the order they are checked, each
// with the labels that name it in the invalid-input message and what it feeds:
// a like-pattern, one bound of Such_Grenzen, or nothing (the cross-section
// ratio, checked only). The checks, the storing and the WHERE text all walk
// this one table.
namespace zelvik::search {

enum class Feeds : std::uint8_t {
    Pattern,      // a like-pattern; the box must not be empty
    Integer,      // a 16-bit bound, written as an integer
    WholeNumber,  // rounded like a 16-bit integer, kept as a single, written without a point
    Single,       // a single-precision bound, compared at single precision
    Nothing,      // checked like a bound, never stored
};

// The column a box compares, and the letter case the statement writes it in
// where that is not the table's (nullptr: the table's).
struct Compared {
    columns::Id id;
    const char* writtenAs = nullptr;
};

struct CriteriaBox {
    form1_refs::ControlRef box;
    // The field name: the caption of the first label, or both captions joined by a blank.
    form1_refs::ControlRef rowLabel;
    form1_refs::ControlRef headLabel;
    Feeds feeds;
    // The column (none for Nothing) and the comparison of a bound (">=" or "<=").
    Compared column;
    const char* comparison;
    QString core::ProgramState::*pattern;
    std::int16_t core::Suchgrenzen::*integer;
    float core::Suchgrenzen::*single;  // WholeNumber and Single
};

std::span<const CriteriaBox> criteriaBoxes();

// The column's name as the statement writes it.
QString columnOf(const CriteriaBox& row);

// The box's text without blanks at either end.
QString entryOf(Form1& form, const CriteriaBox& row);

// The name of the box in the invalid-input message, from the labels' current captions.
QString fieldName(Form1& form, const CriteriaBox& row);

// A pattern is valid when not empty; any other box holds "-" or a number in the locale's format.
bool isValidEntry(const CriteriaBox& row, const QString& entry);

// Stores a valid entry of a bound box: "-" gives 0, else the number converted
// by the row's kind (error 6 when it does not fit). Does nothing for other rows.
void keepBound(const CriteriaBox& row, const QString& entry, core::Suchgrenzen& bounds);

}  // namespace zelvik::search
