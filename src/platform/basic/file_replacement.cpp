#include "platform/basic/file_replacement.h"

#include "platform/basic/compose_attempts.h"
#include "platform/basic/file_bytes.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/held_replacement.h"
#include "platform/basic/path_parts.h"
#include "platform/basic/writer_lock.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvik {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// The file at the end of the chain of links; a link to a missing file names that file.
std::optional<QByteArray> followLinks(QByteArray path) {
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), link.data(), link.size());
        if (length < 0) return std::nullopt;
        if (length == link.size()) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        link.truncate(length);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    errno = ELOOP;
    return std::nullopt;
}

// The system's error number when the user may not write the existing file,
// as an in-place write would be refused; 0 for a writable or missing file.
int refusal(const QByteArray& target) {
    if (fileCalls().mayWrite(target) == 0 || errno == ENOENT) return 0;
    return errno;
}

WriteOutcome writeComposed(const QByteArray& target, const ContentComposer& compose) {
    const std::optional<WriteOutcome> written = composedUntilUnchanged([&]() -> std::optional<WriteOutcome> {
        HeldReplacement replacement(target);
        if (WriteOutcome prepared = replacement.prepare(compose); !prepared) return prepared;
        if (!replacement.unchanged()) return std::nullopt;
        if (WriteOutcome room = replacement.makeRoom(); !room) return room;
        WriteOutcome outcome = replacement.swapIn();
        if (outcome) outcome = replacement.settle();
        // The rename took place but may not last: the old content goes back,
        // so that the file shows what the failure says.
        if (!outcome && replacement.swappedIn()) replacement.putBack();
        return outcome;
    });
    return written.value_or(WriteOutcome::failed(EBUSY));
}

}  // namespace

WriteTarget resolveWriteTarget(const QString& path) {
    const std::optional<QByteArray> target = followLinks(QFile::encodeName(path));
    if (!target) return {{}, errno};
    return {*target, refusal(*target)};
}

WriteOutcome replaceFileContent(const QString& path, const ContentComposer& compose) {
    const WriteTarget resolved = resolveWriteTarget(path);
    if (resolved.error != 0) return WriteOutcome::failed(resolved.error);
    const QByteArray& target = resolved.path;
    const WriterLock lock(target);
    if (!lock) return WriteOutcome::failed(lock.error());
    if (lock.excludesOthers()) removeStaleSideFiles(target);
    return writeComposed(target, compose);
}

}  // namespace zelvik
