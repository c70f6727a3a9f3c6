#pragma once

#include <QString>

// The simple search: five criteria from the header boxes (designation 1 and
// 2, standard, year, month; "-" for none, "*" as wildcard) over every listed
// table of the current kind (Suchoption_Wert 1) or in the shown table (2).
namespace zelvik::search {

// Drops the result table, checks the boxes, keeps the criteria, runs the
// search and either shows the first hit in browse mode (option 1 browsing the
// result table, option 2 the statement in SQL_Text) or, after no hits, an
// invalid entry or an error, stays in the search input with the browse state
// it found. Its errors go to its own boxes, not to the central error handler.
void Seil_suchen_einfach();

// The year and month as the search keeps them: "0" for "-" and "*", else the
// number rounded to a 16-bit integer (error 6 beyond), as plain decimal text.
QString Jahr_oder_Monat(const QString& trimmedEntry);

}  // namespace zelvik::search
