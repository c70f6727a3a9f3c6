#include "platform/db/schema_cache.h"

#include <deque>
#include <map>
#include <mutex>

namespace zelvik::db::detail::schema_cache {

namespace {

struct Entry {
    QString path;
    FileStamp stamp;
    std::optional<QStringList> tableNames;
    std::map<QString, std::vector<ColumnInfo>> columns;
};

// A few files are in use at a time; the one used longest ago goes first.
constexpr std::size_t kCapacity = 4;

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

std::deque<Entry>& entries() {
    static std::deque<Entry> cache;
    return cache;
}

Entry* find(const QString& path, const FileStamp& stamp) {
    for (Entry& entry : entries()) {
        if (entry.stamp == stamp && entry.path == path) return &entry;
    }
    return nullptr;
}

void eraseEntriesOf(const QString& path) {
    std::erase_if(entries(), [&](const Entry& entry) { return entry.path == path; });
}

// The entry of the file in this state; what was kept of an earlier state goes.
Entry& entryFor(const QString& path, const FileStamp& stamp) {
    if (Entry* entry = find(path, stamp)) return *entry;
    eraseEntriesOf(path);
    auto& cache = entries();
    cache.push_front({path, stamp, std::nullopt, {}});
    if (cache.size() > kCapacity) cache.pop_back();
    return cache.front();
}

}  // namespace

std::optional<QStringList> tableNames(const QString& path, const FileStamp& stamp) {
    std::lock_guard guard(lock());
    const Entry* entry = find(path, stamp);
    return entry != nullptr ? entry->tableNames : std::nullopt;
}

void storeTableNames(const QString& path, const FileStamp& stamp, const QStringList& names) {
    std::lock_guard guard(lock());
    entryFor(path, stamp).tableNames = names;
}

std::optional<std::vector<ColumnInfo>> columns(const QString& path, const FileStamp& stamp, const QString& table) {
    std::lock_guard guard(lock());
    const Entry* entry = find(path, stamp);
    if (entry == nullptr) return std::nullopt;
    const auto found = entry->columns.find(table);
    if (found == entry->columns.end()) return std::nullopt;
    return found->second;
}

void storeColumns(const QString& path, const FileStamp& stamp, const QString& table,
                  const std::vector<ColumnInfo>& columns) {
    std::lock_guard guard(lock());
    entryFor(path, stamp).columns[table] = columns;
}

void carryForward(const QString& path, const FileStamp& from, const FileStamp& to, bool tableAdded) {
    std::lock_guard guard(lock());
    Entry* entry = find(path, from);
    if (entry == nullptr) {
        eraseEntriesOf(path);
        return;
    }
    entry->stamp = to;
    if (tableAdded) entry->tableNames.reset();
}

void forget(const QString& path) {
    std::lock_guard guard(lock());
    eraseEntriesOf(path);
}

void clear() {
    std::lock_guard guard(lock());
    entries().clear();
}

}  // namespace zelvik::db::detail::schema_cache
