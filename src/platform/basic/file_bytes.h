#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

#include <optional>

namespace zelvik {

// The most a reader takes of a file. A plain file larger than this is refused
// unread, and a device or pipe that gives more is refused too: a text or
// record file of this program is never near this size, and reading an endless
// one would only use up the memory.
inline constexpr qsizetype kMostFileBytes = 16 * 1024 * 1024;

// What a file holds now, read whole through the file calls.
struct PresentBytes {
    int error = 0;                     // the system's error number when it could not be read whole
    std::optional<QByteArray> bytes;  // nullopt: no file there (or an error)
};

// Fails with EFBIG for a file larger than kMostFileBytes. A writer of a fixed
// record needs no more of a device or pipe than the record's bytes: with
// `streamBytes` given, one is read up to that many and taken as that.
PresentBytes readPresentBytes(const QByteArray& path, std::optional<qsizetype> streamBytes = std::nullopt);

// What a reader of a file this program expects to be plain gets: a folder,
// pipe, socket or device at the path, or a link to one, is refused unopened and
// unread (EISDIR for a folder, EINVAL for the rest), so that nothing waits on it.
// The whole file, refused with EFBIG where it is larger than `most`.
PresentBytes readPlainFile(const QByteArray& path, qsizetype most = kMostFileBytes);
// Its first `count` bytes, fewer where it is shorter, however large it is.
PresentBytes readPlainFileStart(const QByteArray& path, qsizetype count);
// As readPlainFile, but a symbolic link at the path is refused as well
// (EINVAL), unfollowed: for a file of this program's own that no link stands for.
PresentBytes readPlainFileUnlinked(const QByteArray& path, qsizetype most);

// Reads from an open descriptor until the end or `most` bytes, whichever comes first.
PresentBytes readUpTo(int descriptor, qsizetype most);

// Writes every byte from the descriptor's position on, through the file calls.
WriteOutcome writeAllBytes(int descriptor, const QByteArray& bytes);

}  // namespace zelvik
