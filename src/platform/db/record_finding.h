#pragma once

#include "platform/db/record_identity.h"

#include <QString>

#include <cstdint>

namespace zelvik::db::detail {

class Connection;
class Statement;

struct FoundRecord {
    RecordFinding finding = RecordFinding::Removed;
    std::int64_t rowId = 0;  // the row that holds the values seen, where found
};

// The identity of the row that `row`, a selection of every column of `table`
// by row id, has just stepped to.
RecordIdentity identityOfRow(const Statement& row, const QString& table, std::int64_t rowId);

// The one way back to a record once seen: the row under its row id if that
// still holds exactly the values seen; otherwise the first row of the table,
// by row id, that does; otherwise none, as Changed or Removed. The table is
// searched, not a selection of it, in one read of the file; `rowIdName`
// reaches the table's row ids.
FoundRecord findRecord(const Connection& connection, const QString& rowIdName, const RecordIdentity& identity);

}  // namespace zelvik::db::detail
