#include "platform/db/keyset_cache.h"

#include <deque>
#include <mutex>

namespace zelvik::db::detail::keyset_cache {

namespace {

struct Entry {
    QString path;
    QString sql;
    FileStamp stamp;
    std::shared_ptr<const RowIds> rowIds;
};

// Every table of a file is opened in turn when the tables are listed, so
// many small selections are kept, but only so many row ids in all (8 MiB):
// the oldest entry goes first, the newest always stays.
constexpr std::size_t kMaxEntries = 256;
constexpr std::size_t kMaxRowIds = std::size_t{1} << 20;

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

std::deque<Entry>& entries() {
    static std::deque<Entry> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const RowIds> find(const QString& path, const QString& sql, const FileStamp& stamp) {
    if (!stamp.usable) {
        return nullptr;
    }
    std::lock_guard guard(lock());
    for (const Entry& entry : entries()) {
        if (entry.stamp == stamp && entry.path == path && entry.sql == sql) {
            return entry.rowIds;
        }
    }
    return nullptr;
}

void store(const QString& path, const QString& sql, const FileStamp& stamp, std::shared_ptr<const RowIds> rowIds) {
    if (!stamp.usable) {
        return;
    }
    std::lock_guard guard(lock());
    auto& cache = entries();
    std::erase_if(cache, [&](const Entry& entry) { return entry.path == path && entry.sql == sql; });
    cache.push_front({path, sql, stamp, std::move(rowIds)});
    std::size_t kept = 0;
    for (const Entry& entry : cache) kept += entry.rowIds->size();
    while (cache.size() > 1 && (cache.size() > kMaxEntries || kept > kMaxRowIds)) {
        kept -= cache.back().rowIds->size();
        cache.pop_back();
    }
}

void clear() {
    std::lock_guard guard(lock());
    entries().clear();
}

}  // namespace zelvik::db::detail::keyset_cache
