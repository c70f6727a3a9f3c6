#include "platform/basic/in_place_write.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/file_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvik {

namespace {

// A filesystem that reserves nothing leaves the full disk to the write itself.
WriteOutcome reserve(int descriptor, qsizetype size) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !needsRoomFor(status, size)) return WriteOutcome::written();
    if (fileCalls().reserve(descriptor, size) == 0) return WriteOutcome::written();
    if (errno == ENOSPC || errno == EDQUOT) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

// The file at the target, opened for writing, given to `write` and closed again.
template <class Write>
WriteOutcome withOpened(const QByteArray& target, Write write) {
    const int descriptor = fileCalls().openExisting(target, O_WRONLY);
    if (descriptor < 0) return WriteOutcome::failed(errno);
    const WriteOutcome outcome = write(descriptor);
    // The flush settled the outcome: the close adds nothing to rely on.
    fileCalls().close(descriptor);
    return outcome;
}

bool isPlainFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// A device takes no more than it holds, and no room made on a disk changes
// that: it is too small for the content, not a full disk.
WriteOutcome deviceFailure(const WriteOutcome& outcome) {
    return outcome.diskFull() ? WriteOutcome::failed(EFBIG) : outcome;
}

// A device at the name (a link to one) takes the bytes as they come; only a plain file ends after them.
WriteOutcome overwrite(int descriptor, const QByteArray& bytes) {
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return WriteOutcome::failed(errno);
    const bool plain = isPlainFile(descriptor);
    if (WriteOutcome outcome = writeAllBytes(descriptor, bytes); !outcome) return plain ? outcome : deviceFailure(outcome);
    if (plain && ::ftruncate(descriptor, bytes.size()) != 0) return WriteOutcome::failed(errno);
    // A device that keeps nothing to flush (EINVAL) has taken the bytes as far as it ever will.
    if (fileCalls().flush(descriptor) != 0 && (plain || errno != EINVAL)) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

}  // namespace

// Looked at first, as opening a device may set it going; the look after the
// opening stays, should another file have taken the name meanwhile.
WriteOutcome reserveRoom(const QByteArray& target, qsizetype size) {
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) return WriteOutcome::failed(errno);
    if (!needsRoomFor(status, size)) return WriteOutcome::written();
    return withOpened(target, [size](int descriptor) { return reserve(descriptor, size); });
}

WriteOutcome overwriteInPlace(const QByteArray& target, const QByteArray& content, const QByteArray& old) {
    return withOpened(target, [&](int descriptor) {
        const WriteOutcome outcome = overwrite(descriptor, content);
        // As much of the old content back as the device takes; the failure is reported all the same.
        if (!outcome) overwrite(descriptor, old);
        return outcome;
    });
}

WriteOutcome writeInPlace(const QByteArray& target, const QByteArray& content, const QByteArray& old) {
    if (WriteOutcome reserved = reserveRoom(target, content.size()); !reserved) return reserved;
    return overwriteInPlace(target, content, old);
}

}  // namespace zelvik
