#pragma once

#include "platform/db/recordset.h"

#include <QString>
#include <QStringList>

#include <functional>

// The run of a search over the whole database: it creates the search-result
// table afresh, visits every table that the listing test accepts for
// Tabellenart, in the order of the table list, and has the engine copy each
// table's hits into the result table with one INSERT ... SELECT. An error ends
// the run with its own message box; the hits copied so far stay.
namespace zelvik::search {

// What sets the simple and the extended run apart.
struct RunVariant {
    const char* routine;     // named in the error message
    const char* afterTable;  // written between "FROM [table]" and the WHERE text
    bool appendsOrder;       // the ORDER BY text follows the WHERE text
};

inline constexpr RunVariant kSimpleRun{"sqlcommand_Seil_suchen_gesamt", " ", true};
inline constexpr RunVariant kExtendedRun{"sqlcommand_Seil_suchen_gesamt_11", "", false};

// The WHERE and ORDER BY texts of the table the run visits (named in
// aktuelle_Tabelle when the builder runs).
struct TableConditions {
    QString where;
    QString order;
};
using ConditionsBuilder = std::function<TableConditions()>;

// Columns every copy names, in this order.
inline constexpr int kCopyListSize = 38;
extern const char* const kCopyList[kCopyListSize];

// The columns copied from a table open in `table`: the copy list, then every
// other column of the conductor-table format that the table has, in that
// format's order, so that a hit keeps every value its table holds.
QStringList copiedColumns(const db::Recordset& table);

// "INSERT INTO [<result table>]( <columns>  ) SELECT [T].<column>, ... FROM [T]"
// followed by the variant's text, the WHERE text and, where it has one, the order.
QString copyStatement(const RunVariant& variant, const QString& table, const QStringList& columns,
                      const TableConditions& conditions);

void runWholeDatabase(const RunVariant& variant, const ConditionsBuilder& conditions);

// The run of the simple search, its conditions from sqlcommand_where_gesamt.
void sqlcommand_Seil_suchen_gesamt();

// The run of the extended search, its conditions from sqlcommand_where_gesamt_11.
void sqlcommand_Seil_suchen_gesamt_11();

}  // namespace zelvik::search
