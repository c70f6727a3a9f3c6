#pragma once

namespace zelvik::conductor_db {

inline constexpr const char* kAlleSeileTable = "alle_Seile";

// Drop the search-result table (Abfragetabelle_name) or "alle_Seile" when the
// file holds it with the structure of a conductor table, leaving the statement
// in SQL_Text. A missing table is no error and leaves SQL_Text alone. Failures
// go to the central error handler.
void Abfragetabelle_loeschen();
void Alle_Seile_Tabelle_loeschen();

}  // namespace zelvik::conductor_db
