#pragma once

#include "main_window/conductor_columns.h"

#include <QString>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Where the data sheet puts the record's values, for conductor tables and for
// busbar tables, in twips (left edge x, centred on the line y).
namespace zelvik::print::sheet_values {

// `Fixed` rows print the text of `column` itself; `Note` rows the note, on
// one to three lines (notePieces); `Absent` rows are never among valueRows.
using Rule = columns::SheetRule;

struct ValueRow {
    int y;
    int x;
    const char* column;
    Rule rule;
    double size = 10;
};

// Every value row of the kind after the type and shape texts, in drawing
// order; none for a kind other than 1 and 2.
std::span<const ValueRow> valueRows(std::int16_t tabellenart);

inline constexpr int kIdentificationX = 2900;
inline constexpr int kValidSinceX = 9200;
inline constexpr int kTypeAndShapeX = 2900;
inline constexpr int kTypeY = 4750;
inline constexpr int kShapeY = 5050;

// The type (0 to 4) or shape (0 to 2) text for the interface language and
// kind; nullptr for a code or language without one.
const char* typeText(int code, std::int16_t sprache, std::int16_t tabellenart);
const char* shapeText(int code, std::int16_t sprache);

// The lines of a note at x 2900: its font and its pieces, cut from the note
// as read, each line break in a piece a blank, without blanks at either end.
// A note too long for the busbar rule follows the conductor rule, and
// nothing of a note is left out.
struct NoteLines {
    double size = 9;
    bool bold = true;
    std::vector<std::pair<int, QString>> pieces;  // y, text
};
NoteLines notePieces(const QString& note, std::int16_t tabellenart);

}  // namespace zelvik::print::sheet_values
