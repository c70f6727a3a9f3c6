#include "platform/db/keyset_cache.h"

#include <deque>
#include <mutex>

namespace zelvik::db::detail::keyset_cache {

namespace {

struct Entry {
    QString path;
    FileStamp stamp;
    Keyset keyset;
};

// A printout of every table reads each in turn, so many small selections
// are kept, but only so many row ids in all (8 MiB): the oldest entry goes
// first, the newest always stays.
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

void trim(std::deque<Entry>& cache) {
    std::size_t kept = 0;
    for (const Entry& entry : cache) kept += entry.keyset.rowIds->size();
    while (cache.size() > 1 && (cache.size() > kMaxEntries || kept > kMaxRowIds)) {
        kept -= cache.back().keyset.rowIds->size();
        cache.pop_back();
    }
}

// Takes out every entry of the file, those of state `stamp` in order.
std::vector<Keyset> takeAll(const QString& path, const FileStamp& stamp) {
    std::lock_guard guard(lock());
    std::vector<Keyset> taken;
    std::erase_if(entries(), [&](Entry& entry) {
        if (entry.path != path) return false;
        if (entry.stamp == stamp) taken.push_back(std::move(entry.keyset));
        return true;
    });
    return taken;
}

}  // namespace

std::shared_ptr<const RowIds> find(const QString& path, const QString& sql, const FileStamp& stamp) {
    std::lock_guard guard(lock());
    for (const Entry& entry : entries()) {
        if (entry.stamp == stamp && entry.path == path && entry.keyset.sql == sql) {
            return entry.keyset.rowIds;
        }
    }
    return nullptr;
}

void store(const QString& path, const FileStamp& stamp, Keyset keyset) {
    std::lock_guard guard(lock());
    auto& cache = entries();
    std::erase_if(cache, [&](const Entry& entry) { return entry.path == path && entry.keyset.sql == keyset.sql; });
    cache.push_front({path, stamp, std::move(keyset)});
    trim(cache);
}

void carryForward(const QString& path, const FileStamp& from, const FileStamp& to, const Follow& follow) {
    std::vector<Keyset> taken = takeAll(path, from);
    // Stored oldest first, so that the cache keeps its order of use.
    for (auto keyset = taken.rbegin(); keyset != taken.rend(); ++keyset) {
        keyset->rowIds = follow(*keyset);
        if (keyset->rowIds) store(path, to, std::move(*keyset));
    }
}

void forget(const QString& path) {
    std::lock_guard guard(lock());
    std::erase_if(entries(), [&](const Entry& entry) { return entry.path == path; });
}

void clear() {
    std::lock_guard guard(lock());
    entries().clear();
}

}  // namespace zelvik::db::detail::keyset_cache
