#pragma once

#include <QString>

// The SQL of the simple search, built from the five criteria the search keeps
// (Such_Bezeichnung1, Such_Bezeichnung2, Such_Norm: "-" for none;
// Such_Normjahr, Such_Normmonat: "0" for none) for the table aktuelle_Tabelle.
// Each condition is "<column> like <value>", joined by " And "; text values
// are like-patterns in one literal each, year and month plain numbers.
namespace zelvik::search {

// The fixed order of a search result, two blanks after "BY".
inline constexpr const char* kSearchOrder =
    " ORDER BY  [Seilquerschnitt], [Bezeichnung1], [Norm], [Normjahr], [Normmonat];";

// The conditions joined, each column written after `columnPrefix` ("" or
// "[table]."); empty when no criterion is given.
QString simpleConditions(const QString& columnPrefix);

// The SELECT of a search in the current table, into SQL_Text: with conditions
// "SELECT * FROM [t] WHERE <conditions> ORDER BY ...;", else "SELECT * FROM [t];".
void sqlcommand_Seil_suchen_tabelle();

// The WHERE and ORDER BY texts of one table in a whole-database run, with
// every column qualified by the table: "WHERE ((<conditions>))" and the
// order, or ";" and nothing when no criterion is given.
void sqlcommand_where_gesamt();

}  // namespace zelvik::search
