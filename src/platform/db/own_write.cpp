#include "platform/db/own_write.h"

#include "platform/db/before_own_write.h"
#include "platform/db/connection.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/schema_cache.h"

#include <sqlite3.h>

#include <algorithm>

namespace zelvik::db::detail {

namespace {

// Whether `row` comes before `other` in the kept selection; nothing when the
// selection does not hold both.
std::optional<bool> comesBefore(Statement& pair, std::int64_t row, std::int64_t other) {
    pair.bind(1, row);
    pair.bind(2, other);
    const std::optional<std::int64_t> first = pair.step() ? std::optional(pair.columnInteger(0)) : std::nullopt;
    const bool both = first && pair.step();
    pair.reset();
    if (!both) return std::nullopt;
    return *first == row;
}

// The kept order with the one written row put in its place: found by halving
// the order, comparing the row with one other row at a time by the selection itself.
std::shared_ptr<const RowIds> withRowPlaced(const Connection& connection, const Keyset& kept, std::int64_t row,
                                            RowIds rows) {
    Statement pair = connection.prepare(kept.pairSql);
    pair.bind(1, row);
    pair.bind(2, row);
    const bool selected = pair.step();
    pair.reset();
    if (!selected) return std::make_shared<const RowIds>(std::move(rows));
    std::size_t low = 0;
    std::size_t high = rows.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::optional<bool> before = comesBefore(pair, row, rows[middle]);
        if (!before) return nullptr;
        if (*before) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(low), row);
    return std::make_shared<const RowIds>(std::move(rows));
}

std::shared_ptr<const RowIds> followed(const Connection& connection, const Keyset& kept,
                                       const WrittenChange& change) {
    if (kept.pairSql.isEmpty()) return nullptr;
    if (change.kind == WrittenChange::Kind::TableCreated || kept.table != change.table) return kept.rowIds;
    RowIds rows = *kept.rowIds;
    std::erase(rows, change.rowId);
    if (change.kind == WrittenChange::Kind::RowDeleted) return std::make_shared<const RowIds>(std::move(rows));
    return withRowPlaced(connection, kept, change.rowId, std::move(rows));
}

}  // namespace

OwnWrite::OwnWrite(const Connection& connection) : connection_(connection) {
    if (sqlite3_get_autocommit(connection.handle()) != 0) {
        runBeforeOwnWrite();
        // The write lock first: a lock asked for after a read of the same
        // transaction is refused at once instead of waiting for another
        // program's short write.
        connection.run(QStringLiteral("BEGIN IMMEDIATE"));
        active_ = true;
    }
}

OwnWrite::~OwnWrite() {
    if (active_ && connection_.isOpen()) {
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void OwnWrite::commit(const WrittenChange& change) {
    if (!active_) return;
    // The write holds the file against other writers and is not on disk yet:
    // the file is still in the state the write started from.
    const std::optional<FileStamp> before = connection_.stampOnDisk();
    connection_.run(QStringLiteral("COMMIT"));
    active_ = false;
    if (!before) return;
    try {
        carryForward(*before, change);
    } catch (...) {
        // The write is done; what was kept is merely read anew.
    }
}

void OwnWrite::carryForward(const FileStamp& before, const WrittenChange& change) {
    ReadTransaction reading(connection_);
    const std::optional<FileStamp> after = connection_.committedStamp();
    if (after && after->followsByOneWrite(before)) {
        keyset_cache::carryForward(connection_.path(), before, *after,
                                   [&](const Keyset& kept) { return followed(connection_, kept, change); });
        schema_cache::carryForward(connection_.path(), before, *after,
                                   change.kind == WrittenChange::Kind::TableCreated);
    }
    reading.commit();
}

}  // namespace zelvik::db::detail
