#include "platform/basic/file_replacement.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/in_place_write.h"
#include "platform/basic/path_parts.h"
#include "platform/basic/side_file.h"
#include "platform/basic/writer_lock.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvik {

namespace {

// Another program that keeps rewriting the file without waiting wins after this many tries.
constexpr int kAttempts = 5;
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
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return 0;
    return errno;
}

// Only an in-place write keeps the other names of a file and a device in the file's place.
bool keptOnlyInPlace(const struct stat& status) { return !S_ISREG(status.st_mode) || status.st_nlink > 1; }

// The rename took place but may not last: the old content goes back, so that
// the file shows what the failure says.
void putBack(const QByteArray& target, const std::optional<QByteArray>& old, const struct stat* kept) {
    if (!old) {
        ::unlink(target.constData());
        return;
    }
    SideFile back(target);
    if (back.write(*old, kept)) back.putInPlace();
}

// The new content in the file's place: nullopt when another program changed
// the file while it was being written, so that it must be made again.
std::optional<WriteOutcome> putNewContent(const QByteArray& target, const PresentBytes& present,
                                          const QByteArray& content) {
    struct stat status {};
    if (present.bytes && ::stat(target.constData(), &status) != 0) return WriteOutcome::failed(errno);
    const struct stat* kept = present.bytes ? &status : nullptr;
    if (kept && keptOnlyInPlace(*kept)) return writeInPlace(target, content, *present.bytes);
    SideFile side(target);
    if (WriteOutcome outcome = side.write(content, kept); !outcome)
        return side.refusedHere() ? writeInPlace(target, content, *present.bytes) : outcome;
    const PresentBytes now = readPresentBytes(target);
    if (now.error != 0) return WriteOutcome::failed(now.error);
    if (now.bytes != present.bytes) return std::nullopt;
    const WriteOutcome outcome = side.putInPlace();
    if (!outcome && side.renamed()) putBack(target, present.bytes, kept);
    return outcome;
}

WriteOutcome writeComposed(const QByteArray& target, const ContentComposer& compose) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const PresentBytes present = readPresentBytes(target);
        if (present.error != 0) return WriteOutcome::failed(present.error);
        const std::optional<QByteArray> content = compose(present.bytes);
        if (!content) return WriteOutcome::failed(EINVAL);
        if (const std::optional<WriteOutcome> outcome = putNewContent(target, present, *content)) return *outcome;
    }
    return WriteOutcome::failed(EBUSY);
}

}  // namespace

WriteOutcome replaceFileContent(const QString& path, const ContentComposer& compose, FileSharing sharing) {
    const std::optional<QByteArray> target = followLinks(QFile::encodeName(path));
    if (!target) return WriteOutcome::failed(errno);
    if (const int refused = refusal(*target)) return WriteOutcome::failed(refused);
    if (sharing == FileSharing::OwnOutput) {
        removeStaleSideFiles(*target);
        return writeComposed(*target, compose);
    }
    const WriterLock lock(*target);
    if (!lock) return WriteOutcome::failed(lock.error());
    if (lock.excludesOthers()) removeStaleSideFiles(*target);
    return writeComposed(*target, compose);
}

WriteOutcome restoreFileContent(const QString& path, const std::optional<QByteArray>& before) {
    if (before) return replaceFileContent(path, [&before](const std::optional<QByteArray>&) { return before; });
    const std::optional<QByteArray> target = followLinks(QFile::encodeName(path));
    if (!target) return WriteOutcome::failed(errno);
    const WriterLock lock(*target);
    if (!lock) return WriteOutcome::failed(lock.error());
    if (::unlink(target->constData()) != 0 && errno != ENOENT) return WriteOutcome::failed(errno);
    if (fileCalls().syncFolder(folderOf(*target)) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

}  // namespace zelvik
