#pragma once

#include "platform/db/stored_cell.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace zelvik::db {

// What tells a record again once a user has seen it: its table, its row id
// (only the quick way to it: another program's writes reuse and renumber row
// ids) and every column exactly as it was read.
class RecordIdentity {
public:
    RecordIdentity(QString table, std::int64_t rowId, std::vector<QString> columns, std::vector<StoredCell> cells)
        : table_(std::move(table)), rowId_(rowId), columns_(std::move(columns)), cells_(std::move(cells)) {}

    // The table as stored.
    const QString& table() const { return table_; }
    std::int64_t rowId() const { return rowId_; }
    // The columns in the table's order, and what each held.
    const std::vector<QString>& columns() const { return columns_; }
    const std::vector<StoredCell>& cells() const { return cells_; }

    bool operator==(const RecordIdentity&) const = default;

private:
    QString table_;
    std::int64_t rowId_;
    std::vector<QString> columns_;
    std::vector<StoredCell> cells_;
};

// What became of a record since its identity was taken.
enum class RecordFinding {
    // A row of its table holds exactly the values seen: the one under its row
    // id where that does, else the first by row id (rows that hold the same
    // values cannot be told apart).
    Found,
    // No row holds them, and its row id names a row that holds other values:
    // the record was changed, or removed and its row id given to another.
    Changed,
    // No row holds them, and its row id names no row.
    Removed,
};

}  // namespace zelvik::db
