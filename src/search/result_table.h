#pragma once

// The search-result table (Abfragetabelle_name), which the whole-database runs fill.
namespace zelvik::search {

// Creates it, empty, with the columns of a new conductor table, and closes the
// database again. Every failure goes to the caller, a table of that name
// already in the file (3010) included.
void Abfragetabelle_anlegen();

}  // namespace zelvik::search
