#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

#include <sys/stat.h>

namespace zelvik {

// Only an in-place write keeps the other names of a file, and a device, in the file's place.
inline bool keptOnlyInPlace(const struct stat& status) { return !S_ISREG(status.st_mode) || status.st_nlink > 1; }

// Only a plain file that holds fewer than `size` bytes needs room reserved for them.
inline bool needsRoomFor(const struct stat& status, qsizetype size) {
    return S_ISREG(status.st_mode) && status.st_size < size;
}

// Reserves room for `size` bytes in a plain file that holds fewer, where the
// filesystem can, so that a full disk is found before a byte changes; a file
// that holds as many, or a device, is left alone, not even opened. A
// reservation may change the file's times (ext4 does): a writer that keeps the
// file's version to tell another program's write from its own takes that
// version after this.
WriteOutcome reserveRoom(const QByteArray& target, qsizetype size);

// Writes the content over the file's own bytes, as a program that saves in
// place does: the file stays the same file, so every name of it, its owner,
// group and mode stay as they are. Reserves no room: reserveRoom first. When
// a step fails, the old bytes are written back.
WriteOutcome overwriteInPlace(const QByteArray& target, const QByteArray& content, const QByteArray& old);

// reserveRoom for the content, then overwriteInPlace.
WriteOutcome writeInPlace(const QByteArray& target, const QByteArray& content, const QByteArray& old);

}  // namespace zelvik
