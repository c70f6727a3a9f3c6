/*
 * Looks for a record seen earlier by comparing its stored cells instead of relying on its row id.
 * The row under the old id is tried first; if it is gone or differs, the whole table is searched
 * for the same cells, provided its columns still have the same names in the same order. Both looks
 * run in one read transaction, so they see the same state of the file.
 */
#include "platform/db/record_finding.h"

#include "platform/db/connection.h"
#include "platform/db/engine_sql.h"
#include "platform/db/statement.h"

#include <QStringList>

#include <optional>

namespace zelvik::db::detail {

namespace {

// Needs no current row, since the names belong to the statement; findRecord relies on this when
// the row id names nothing.
std::vector<QString> columnNamesOf(const Statement& row, int first) {
    std::vector<QString> names;
    for (int column = first; column < row.columnCount(); ++column) names.push_back(row.columnName(column));
    return names;
}

// Whether the row holds exactly the values seen, from its column `first` on.
bool holdsSeenValues(const Statement& row, const RecordIdentity& identity, int first) {
    const std::vector<StoredCell>& seen = identity.cells();
    // The counts are compared first, so that the loop asks for no column the row lacks.
    if (row.columnCount() - first != static_cast<int>(seen.size())) return false;
    for (std::size_t index = 0; index < seen.size(); ++index) {
        if (row.columnCell(first + static_cast<int>(index)) != seen[index]) return false;
    }
    return true;
}

// The condition only narrows the search, comparing as SQLite does (1 equals
// 1.0, a column's collation may ignore case); the cells decide.
std::optional<std::int64_t> firstRowHoldingSeenValues(const Connection& connection, const QString& rowIdName,
                                                      const RecordIdentity& identity) {
    // IS matches Null with Null, which = would not, so a record with Null cells can be found.
    QStringList conditions;
    for (const QString& column : identity.columns()) conditions << quoteIdentifier(column) + QStringLiteral(" IS ?");
    Statement rows = connection.prepare(QStringLiteral("SELECT %1, * FROM %2 WHERE %3 ORDER BY %1")
                                            .arg(rowIdName, quoteIdentifier(identity.table()),
                                                 conditions.join(QStringLiteral(" AND "))));
    int place = 1;
    for (const StoredCell& cell : identity.cells()) rows.bind(place++, cell);
    while (rows.step()) {
        if (holdsSeenValues(rows, identity, 1)) return rows.columnInteger(0);
    }
    return std::nullopt;
}

}  // namespace

RecordIdentity identityOfRow(const Statement& row, const QString& table, std::int64_t rowId) {
    std::vector<StoredCell> cells;
    cells.reserve(static_cast<std::size_t>(row.columnCount()));
    for (int column = 0; column < row.columnCount(); ++column) cells.push_back(row.columnCell(column));
    return RecordIdentity(table, rowId, columnNamesOf(row, 0), std::move(cells));
}

FoundRecord findRecord(const Connection& connection, const QString& rowIdName, const RecordIdentity& identity) {
    ReadTransaction reading(connection);
    Statement underRowId = connection.prepare(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoteIdentifier(identity.table()), rowIdName));
    underRowId.bind(1, identity.rowId());
    const bool rowIdTaken = underRowId.step();
    // A provisional answer that a match replaces: if row 7 was seen, now holds other values, and
    // row 3 holds the old ones, this starts as Changed and ends as Found with 3.
    FoundRecord found{rowIdTaken ? RecordFinding::Changed : RecordFinding::Removed};
    if (rowIdTaken && holdsSeenValues(underRowId, identity, 0)) {
        found = {RecordFinding::Found, identity.rowId()};
    } else if (columnNamesOf(underRowId, 0) == identity.columns()) {
        // A table whose columns changed holds no row with exactly the values seen.
        if (const std::optional<std::int64_t> elsewhere = firstRowHoldingSeenValues(connection, rowIdName, identity))
            found = {RecordFinding::Found, *elsewhere};
    }
    // An unfinished SELECT would keep SQLite's read open past the commit.
    underRowId.reset();
    reading.commit();
    return found;
}

}  // namespace zelvik::db::detail
