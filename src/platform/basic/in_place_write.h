#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

#include <sys/stat.h>

namespace zelvik {

// Only an in-place write keeps the other names of a file, and a device, in the file's place.
inline bool keptOnlyInPlace(const struct stat& status) { return !S_ISREG(status.st_mode) || status.st_nlink > 1; }

// Writes the content over the file's own bytes, as a program that saves in
// place does: the file stays the same file, so every name of it, its owner,
// group and mode stay as they are. Room for the new length is reserved first
// where the filesystem can, so that a full disk is found before a byte
// changes; when a later step fails, the old bytes are written back.
WriteOutcome writeInPlace(const QByteArray& target, const QByteArray& content, const QByteArray& old);

}  // namespace zelvik
