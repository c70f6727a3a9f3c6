#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

#include <sys/stat.h>

namespace zelvik {

// The new content of a file, written into a file beside it (NAME.<hex>.new),
// brought onto the device whole, and only then renamed into the file's place;
// removed unless it was put in place. Its writer holds an flock on it all the
// while, so that a side file no one locks is known to be left over.
class SideFile {
public:
    explicit SideFile(QByteArray target) : target_(std::move(target)) {}
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    // Writes the content into a new side file with the owner, group and mode of
    // the file there (kept), or as the umask makes a new file (nullptr).
    WriteOutcome write(const QByteArray& content, const struct stat* kept);
    // The same, the content read from the descriptor to its end a piece at a
    // time, so that no size of it needs room in memory.
    WriteOutcome copy(int source, const struct stat* kept);
    // Whether the write failed because the folder takes no new file from this
    // user, or the new file cannot be given the owner and group of the file there.
    bool refusedHere() const { return refusedHere_; }

    // Renames it into place and brings the folder's entry onto the device.
    WriteOutcome putInPlace();
    // The two halves of putInPlace, for renames that are to follow each other at once.
    WriteOutcome renameIntoPlace();
    WriteOutcome syncFolder() const;
    bool renamed() const { return renamed_; }

private:
    WriteOutcome create(const struct stat* kept);
    void holdLock();
    WriteOutcome keepAttributes(const struct stat& kept);
    WriteOutcome finish();

    QByteArray target_;
    QByteArray path_;
    int descriptor_ = -1;
    int lockHolder_ = -1;  // the side file's open file, with its lock, until it is put in place or removed
    bool refusedHere_ = false;
    bool renamed_ = false;
};

// Removes the side files of this naming beside the target that a writer left
// when it ended before its rename: those that no writer holds locked.
void removeStaleSideFiles(const QByteArray& target);

}  // namespace zelvik
