#pragma once

#include "platform/basic/file_version.h"

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;

namespace zelvik::db::detail {

// One state of a database file, the one rule by which everything kept for a
// file between openings is known to still hold: the file the path names, its
// size, times and rights, and the change counter SQLite raises with every
// committed write. Another program's write, a file put in its place or one
// copied over it changes the stamp.
struct FileStamp {
    FileVersion file;
    std::uint32_t changeCounter = 0;
    std::uint32_t pageCount = 0;

    bool operator==(const FileStamp&) const = default;

    // This is the state `earlier` came to by exactly one committed write.
    bool followsByOneWrite(const FileStamp& earlier) const {
        return file.device == earlier.file.device && file.inode == earlier.file.inode &&
               changeCounter == earlier.changeCounter + 1;
    }
};

// The stamp of the file `db` has open, which `path` names; nothing when the
// file cannot be read, or in WAL mode (the file's or only the connection's),
// where a commit need not move the change counter and may not reach the file yet.
std::optional<FileStamp> stampOf(sqlite3* db, const QString& path);

}  // namespace zelvik::db::detail
