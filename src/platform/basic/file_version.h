#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <sys/stat.h>

namespace zelvik {

// What tells one version of a file from the next: a write in place or by a
// rename changes it, unless it falls into the same tick of the filesystem's
// clock as the one before (the change time does not move then).
struct FileVersion {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// The version a status describes; nullptr: no file.
FileVersion fileVersionOf(const struct stat* status);

// The file's version now, its links followed; nullopt where it cannot be told.
std::optional<FileVersion> currentFileVersion(const QByteArray& path);

}  // namespace zelvik
