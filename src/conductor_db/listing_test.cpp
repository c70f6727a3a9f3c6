/*
 * Tests whether one database table belongs in a listing of the wanted kind, judged by its
 * attributes, its name and the layout of its opened recordset. The attribute test comes before the
 * table is opened; the name and structure tests follow.
 */
#include "conductor_db/listing_test.h"

#include "conductor_db/seiltabelle.h"

namespace zelvik::conductor_db {

bool fitsTableKind(const QString& tableName, int tabellenart) {
    const bool busbar = tableName.left(3) == QLatin1String(kBusbarPrefix);
    switch (tabellenart) {
    case 1:
        return !busbar;
    case 2:
        return busbar;
    default:
        return false;
    }
}

bool hasSeiltabelleStructure(const db::Recordset& recordset, FieldCountBounds bounds) {
    const int fields = recordset.fieldCount();
    if (fields < bounds.minimum || fields > bounds.maximum) {
        return false;
    }
    // Indexes 0 to 3 exist only because the count was checked first; a caller's own `bounds` need
    // a minimum of at least 4.
    for (int index = 0; index < 4; ++index) {
        // Exact and case-sensitive, unlike the database's own lookups.
        if (recordset.field(index).name() != QLatin1String(kSeiltabelle[static_cast<std::size_t>(index)].name)) {
            return false;
        }
    }
    return true;
}

bool passesListingTest(db::Database& database, const db::TableDef& table, int tabellenart,
                       const QString& abfragetabelleName, db::Recordset& recordset) {
    // Returning here leaves `recordset` as it was.
    if (table.attributes() != 0) {
        return false;
    }
    recordset = database.openRecordset(table.name());
    return fitsTableKind(table.name(), tabellenart) && hasSeiltabelleStructure(recordset) &&
           table.name() != abfragetabelleName;
}

}  // namespace zelvik::conductor_db
