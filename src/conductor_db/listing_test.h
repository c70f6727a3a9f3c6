#pragma once

#include "platform/db/database.h"

#include <QString>

namespace zelvik::conductor_db {

// How many fields a table of the conductor format may have.
struct FieldCountBounds {
    int minimum;
    int maximum;
};
inline constexpr FieldCountBounds kListingFieldCounts{67, 80};

// Kind by name, compared with exact case: for `Tabellenart` 1 the name does not
// begin with "TBB", for 2 it does; any other `Tabellenart` fits no table.
bool fitsTableKind(const QString& tableName, int tabellenart);

// The structure part of the test on an open recordset: a field count within
// the bounds and the first four fields named exactly "Bezeichnung1",
// "Bezeichnung2", "Norm" and "Normjahr", in this order and case.
bool hasSeiltabelleStructure(const db::Recordset& recordset, FieldCountBounds bounds = kListingFieldCounts);

// The whole listing test of one table, in its order: attributes 0; the table
// opened into `recordset` (replacing what it held; an error there goes to the
// caller, whatever the table's name); kind by name; structure; not the
// search-result table `abfragetabelleName`.
bool passesListingTest(db::Database& database, const db::TableDef& table, int tabellenart,
                       const QString& abfragetabelleName, db::Recordset& recordset);

}  // namespace zelvik::conductor_db
