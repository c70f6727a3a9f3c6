#pragma once

#include <QString>

// The WHERE text of one table's copy statement in the extended search, from
// the criteria the search keeps: the four patterns (Such_Bezeichnung1,
// Such_Bezeichnung2, Such_Norm, Such_Bemerkung; "-" for none) and the bounds
// of Such_Grenzen (0 for none), for the table aktuelle_Tabelle.
namespace zelvik::search {

// Into SQL_Where_gesamt_11: " WHERE ((<clauses>));" or ";" when no criterion is
// given. The clauses come in the order of the criteria boxes, the patterns
// first, joined by " And ", every column qualified by the table. A pattern is
// one like-literal; a 16-bit bound and the current rating are written as
// whole numbers; a single-precision bound and its column are both rounded to
// single precision, so that a bound equal to a stored value meets it.
void sqlcommand_where_gesamt_11();

}  // namespace zelvik::search
