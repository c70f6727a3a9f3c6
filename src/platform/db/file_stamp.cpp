/*
 * Builds a file's stamp from its status and two counters in the database header, giving nothing if
 * any step fails.
 */
#include "platform/db/file_stamp.h"

#include "platform/db/journal_mode.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

namespace zelvik::db::detail {

namespace {

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<FileStamp> stampOf(sqlite3* db, const QString& path) {
    if (runsInWalMode(db)) return std::nullopt;
    sqlite3_file* file = nullptr;
    unsigned char header[32] = {};
    // Read through SQLite's own open file, because closing a second descriptor would drop the
    // process's POSIX locks. A file shorter than 32 bytes gives no stamp.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) {
        return std::nullopt;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{fileVersionOf(&status), bigEndian32(header + 24), bigEndian32(header + 28)};
}

}  // namespace zelvik::db::detail
