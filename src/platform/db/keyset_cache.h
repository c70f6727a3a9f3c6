#pragma once

#include "platform/db/file_stamp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zelvik::db::detail {

using RowIds = std::vector<std::int64_t>;

// The row ids of one table's sorted selection.
struct Keyset {
    QString sql;    // the selection of row ids, in order
    QString table;  // the table whose rows they are
    // The same selection of two row ids (?1, ?2) in the same order, where the
    // selection depends on nothing but the table's own rows; empty otherwise.
    QString pairSql;
    std::shared_ptr<const RowIds> rowIds;
};

// Row ids of sorted selections, kept across openings of the same unchanged
// file, so that stepping through a large table does not sort it every time.
namespace keyset_cache {

std::shared_ptr<const RowIds> find(const QString& path, const QString& sql, const FileStamp& stamp);
void store(const QString& path, const FileStamp& stamp, Keyset keyset);

// After a write of this program's took the file from `from` to `to`, each
// keyset kept for `from` is kept for `to` as `follow` gives it; one it gives
// no row ids for goes. What was kept for other states of the file goes too.
using Follow = std::function<std::shared_ptr<const RowIds>(const Keyset& kept)>;
void carryForward(const QString& path, const FileStamp& from, const FileStamp& to, const Follow& follow);

// Lets go of what is kept for every state of the file at `path`.
void forget(const QString& path);

void clear();

}  // namespace keyset_cache

}  // namespace zelvik::db::detail
