#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvik::conductor_db {

// The title over a browsed search result, by browse source: 1 the result
// table of a whole-database search, 2 a search in aktuelle_Tabelle (its name
// follows). None for another source or an interface language other than 1 or 2.
std::optional<QString> Suchergebnis_Titel(std::int16_t anzeigequelle);

}  // namespace zelvik::conductor_db
