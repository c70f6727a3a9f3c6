#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zelvik {

// The new content made from the file's present bytes (nullopt: the file is
// missing); nullopt refuses the write.
using ContentComposer = std::function<std::optional<QByteArray>(const std::optional<QByteArray>& present)>;

// Replaces the content of the file (a missing one is created) where the user
// could write it in place, and keeps what an in-place write keeps:
// - an existing file the user may not write is refused before anything is
//   made (root writes as root may write in place);
// - a link is followed through its whole chain to the file at its end;
// - writers of a shared file wait for each other (WriterLock) from the reading
//   of the present bytes to the new content in place, so that none loses
//   another's write; one that waits too long fails;
// - the new bytes go into a file beside it with the file's owner, group and
//   mode, every write and the flush onto the device checked, and are renamed
//   into place, followed by the folder's flush: on any failure the file keeps
//   its old bytes. Side files that a crash left are removed first.
// Where a rename would lose what an in-place write keeps (the other names of a
// file with several, a device in the file's place, a folder that takes no new
// file from the user, an owner or group the user may not give), the file is
// written in place instead. When another program that does not wait changes
// the file meanwhile, the content is made again from what it wrote.
WriteOutcome replaceFileContent(const QString& path, const ContentComposer& compose);

// The file a write of the path goes to (the end of its chain of links), or
// the error number that refuses the write (an existing file the user may not write).
struct WriteTarget {
    QByteArray path;
    int error = 0;
};
WriteTarget resolveWriteTarget(const QString& path);

}  // namespace zelvik
