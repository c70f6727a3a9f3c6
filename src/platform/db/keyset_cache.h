#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvik::db::detail {

// What identifies one state of a database file: the file itself and the change
// counter SQLite raises with every committed write. Not usable for files in WAL
// mode, whose counter does not move.
struct FileStamp {
    bool usable = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0;
    std::uint32_t changeCounter = 0;
    std::uint32_t pageCount = 0;

    bool operator==(const FileStamp&) const = default;
};

using RowIds = std::vector<std::int64_t>;

// Row ids of a sorted selection, kept across openings of the same unchanged
// file, so that stepping through a large table does not sort it every time.
namespace keyset_cache {

std::shared_ptr<const RowIds> find(const QString& path, const QString& sql, const FileStamp& stamp);
void store(const QString& path, const QString& sql, const FileStamp& stamp, std::shared_ptr<const RowIds> rowIds);
void clear();

}  // namespace keyset_cache

}  // namespace zelvik::db::detail
