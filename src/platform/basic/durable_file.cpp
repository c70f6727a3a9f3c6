#include "platform/basic/durable_file.h"

#include "platform/basic/file_calls.h"
#include "platform/basic/path_parts.h"
#include "platform/basic/side_file.h"

#include <cerrno>
#include <unistd.h>

namespace zelvik {

WriteOutcome writeFileDurably(const QByteArray& path, const QByteArray& content) {
    SideFile side(path);
    if (WriteOutcome outcome = side.write(content, nullptr); !outcome) return outcome;
    return side.putInPlace();
}

WriteOutcome removeFileDurably(const QByteArray& path) {
    if (::unlink(path.constData()) != 0 && errno != ENOENT) return WriteOutcome::failed(errno);
    if (fileCalls().syncFolder(folderOf(path)) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

}  // namespace zelvik
