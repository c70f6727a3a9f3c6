#pragma once

#include "main_window/conductor_columns.h"

#include <array>

namespace zelvik::conductor_db {

using HandOverRule = columns::HandOverRule;

// `Einseil_Datensatz`: record 1 of the hand-over file, packed, little-endian;
// the fields are the columns' hand-over places, every other byte is zero.
inline constexpr int kEinseilDatensatzLength = 714;

// One key of the settings section the hand-over writes: the trimmed caption
// of the column's display label; for the type code, the code's digits.
struct SeildatenKey {
    const char* key;
    columns::Id column;
};

inline constexpr const char* kSeildatenSection = "Seildaten";

// The keys in the order they are written. They are the other program's names,
// not the columns': two end in a blank on purpose, some differ in case or word.
extern const std::array<SeildatenKey, 34> kSeildatenKeys;

}  // namespace zelvik::conductor_db
