#pragma once

#include <array>

namespace zelvik::conductor_db {

// A display label of the main window, by name and array index (-1: no array).
struct LabelRef {
    const char* name;
    int index;
};

// How a field of the hand-over record is filled from its source.
enum class HandOverRule {
    Text,            // trimmed, cut or padded with blanks to the width, one byte a character
    Int16,           // rounded, a half to the even neighbour
    Single,          // float32
    DoubleOfSingle,  // float32 precision, widened to float64
    Code,            // Leiterart or Leiteroberflaeche as float32
    Reserved,        // always zero
};

enum class CodeSource { None, Leiterart, Leiteroberflaeche };

struct HandOverField {
    int offset;
    int width;
    HandOverRule rule;
    LabelRef label;  // {nullptr, -1} for codes and reserved bytes
    CodeSource code;
    const char* column;  // the table column it carries, "" for reserved bytes
};

inline constexpr int kEinseilDatensatzLength = 714;

// `Einseil_Datensatz`: record 1 of the hand-over file, packed, little-endian.
extern const std::array<HandOverField, 55> kEinseilDatensatz;

// One key of the settings section the hand-over writes; the type code is
// written as its digits, every other key as the trimmed caption of its label.
struct SeildatenKey {
    const char* key;
    LabelRef label;
    bool typeCode;
};

inline constexpr const char* kSeildatenSection = "Seildaten";

// The keys in the order they are written; two of them end in a blank on purpose.
extern const std::array<SeildatenKey, 34> kSeildatenKeys;

}  // namespace zelvik::conductor_db
