#pragma once

#include <cstdint>

// The way of the protected buttons (modify, modify and add, add) into an edit.
namespace zelvik::editing {

// Nothing while the title shows the search-result table. Otherwise the edit
// kind and the pending password action are set and stay set whatever
// follows; the edit starts at once while the protection is switched off.
void Aenderung_anfordern(std::int16_t aenderungsmodus, std::int16_t passwortAktion);

// Whether the title shows the search-result table, where the protected buttons do nothing.
bool titleShowsQueryResult();

}  // namespace zelvik::editing
