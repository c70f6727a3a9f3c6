#include "platform/basic/writer_lock.h"

#include "platform/basic/path_parts.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zelvik {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kLongestPause{16};

// 0 once locked, EWOULDBLOCK when the deadline passed first, or the system's error number.
int waitForLock(int descriptor, Clock::time_point deadline) {
    milliseconds pause{1};
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (Clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
    return 0;
}

bool stillNamed(int descriptor, const QByteArray& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

struct Locked {
    int descriptor = -1;
    int error = 0;
};

// The file at the path, opened and locked; again when the file there was
// replaced or removed while this one waited.
Locked lockAt(const QByteArray& path, int flags, Clock::time_point deadline) {
    for (;;) {
        const int descriptor = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (descriptor < 0) return {-1, errno};
        const int error = waitForLock(descriptor, deadline);
        if (error == 0 && stillNamed(descriptor, path)) return {descriptor, 0};
        ::close(descriptor);
        if (error != 0) return {-1, error};
    }
}

// A filesystem without locks serialises nothing: its writers go on as before.
bool noLocksHere(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL; }

// A lock that this user may not take (a folder that takes no new file from
// the user, a lock file the user may not open, a link in its place) leaves
// the lock on the file itself to hold the writers off.
bool mayGoWithout(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ELOOP || noLocksHere(error);
}

}  // namespace

QByteArray WriterLock::lockFileFor(const QByteArray& target) {
    return folderOf(target) + "/." + nameOf(target) + ".lock";
}

WriterLock::WriterLock(const QByteArray& target) : lockPath_(lockFileFor(target)) {
    const Clock::time_point deadline = Clock::now() + kWait;
    const Locked lockFile = lockAt(lockPath_, O_RDONLY | O_CREAT, deadline);
    lockFile_ = lockFile.descriptor;
    if (lockFile.descriptor < 0 && !mayGoWithout(lockFile.error)) {
        error_ = lockFile.error;
        return;
    }
    const Locked file = lockAt(target, O_RDONLY, deadline);
    file_ = file.descriptor;
    if (file.descriptor < 0 && file.error != ENOENT && !mayGoWithout(file.error)) error_ = file.error;
}

WriterLock::~WriterLock() {
    if (file_ >= 0) ::close(file_);
    if (lockFile_ < 0) return;
    // Removed while still held: a writer waiting on it finds it gone and makes a new one.
    ::unlink(lockPath_.constData());
    ::close(lockFile_);
}

}  // namespace zelvik
