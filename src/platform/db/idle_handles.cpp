#include "platform/db/idle_handles.h"

#include "platform/db/file_stamp.h"
#include "platform/db/journal_mode.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/schema_cache.h"

#include <QFile>

#include <sqlite3.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <utility>

namespace zelvik::db::detail::idle_handles {

namespace {

struct Kept {
    sqlite3* db = nullptr;
    QString path;
    FileStamp file;
    bool writable = false;
};

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

// One handle is enough: the program works on one file at a time.
Kept& kept() {
    static struct Holder {
        Kept handle;
        ~Holder() { sqlite3_close_v2(handle.db); }
    } holder;
    return holder.handle;
}

sqlite3* release() { return std::exchange(kept(), Kept{}).db; }

// The path still names the file the handle has open: not moved, replaced or deleted.
bool stillNamedByItsPath(sqlite3* db) {
    int moved = 1;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved == 0;
}

// Closing the last handle in WAL mode moves the log's commits into the file,
// which need not move its change counter: what was kept for the file's earlier
// states could then seem to hold, so it goes.
void closeHandle(sqlite3* db, const QString& path) {
    if (runsInWalMode(db)) {
        keyset_cache::forget(path);
        schema_cache::forget(path);
    }
    sqlite3_close_v2(db);
}

}  // namespace

sqlite3* take(const QString& path) {
    std::lock_guard guard(lock());
    if (kept().db == nullptr || kept().path != path) return nullptr;
    const Kept before = kept();
    sqlite3* db = release();
    if (stillNamedByItsPath(db) && stampOf(db, path) == before.file && writable(path) == before.writable) return db;
    closeHandle(db, path);
    return nullptr;
}

void keep(sqlite3* db, const QString& path) {
    const bool idle = sqlite3_get_autocommit(db) != 0 && sqlite3_next_stmt(db, nullptr) == nullptr;
    // A handle in WAL mode, which gives no stamp, keeps the log while it is open: such handles are not kept.
    const std::optional<FileStamp> file = idle && stillNamedByItsPath(db) ? stampOf(db, path) : std::nullopt;
    // A handle opened read-only stays so; it serves only while the file is not writable either.
    const bool canWrite = writable(path);
    if (!file || canWrite != (sqlite3_db_readonly(db, "main") == 0)) {
        closeHandle(db, path);
        return;
    }
    std::lock_guard guard(lock());
    sqlite3_close_v2(release());
    kept() = Kept{db, path, *file, canWrite};
}

void closeAll() {
    std::lock_guard guard(lock());
    sqlite3_close_v2(release());
}

}  // namespace zelvik::db::detail::idle_handles
