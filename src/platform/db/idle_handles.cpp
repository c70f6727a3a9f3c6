#include "platform/db/idle_handles.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace zelvik::db::detail::idle_handles {

namespace {

// The file as the path names it: any write, change of rights or new file
// in its place changes one of these.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool writable = false;

    bool operator==(const FileState&) const = default;
};

std::optional<FileState> stateOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return std::nullopt;
    return FileState{status.st_dev,
                     status.st_ino,
                     status.st_size,
                     std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                     std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec,
                     ::access(name.constData(), W_OK) == 0};
}

struct Kept {
    sqlite3* db = nullptr;
    QString path;
    FileState file;
};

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

// A file in WAL mode keeps its log while any handle is open: such handles are not kept.
bool inWalMode(sqlite3* db) {
    sqlite3_file* file = nullptr;
    unsigned char header[20] = {};
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return true;
    return header[18] == 2 || header[19] == 2;
}

}  // namespace

sqlite3* take(const QString& path) {
    std::lock_guard guard(lock());
    if (kept().db == nullptr || kept().path != path) return nullptr;
    const FileState keptFile = kept().file;
    sqlite3* db = release();
    if (stillNamedByItsPath(db) && stateOf(path) == keptFile) return db;
    sqlite3_close_v2(db);
    return nullptr;
}

void keep(sqlite3* db, const QString& path) {
    const bool idle = sqlite3_get_autocommit(db) != 0 && sqlite3_next_stmt(db, nullptr) == nullptr;
    const std::optional<FileState> file =
        idle && !inWalMode(db) && stillNamedByItsPath(db) ? stateOf(path) : std::nullopt;
    // A handle opened read-only stays so; it serves only while the file is not writable either.
    if (!file || file->writable != (sqlite3_db_readonly(db, "main") == 0)) {
        sqlite3_close_v2(db);
        return;
    }
    std::lock_guard guard(lock());
    sqlite3_close_v2(release());
    kept() = Kept{db, path, *file};
}

void closeAll() {
    std::lock_guard guard(lock());
    sqlite3_close_v2(release());
}

}  // namespace zelvik::db::detail::idle_handles
