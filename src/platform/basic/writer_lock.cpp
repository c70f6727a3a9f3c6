#include "platform/basic/writer_lock.h"

#include "platform/basic/path_parts.h"

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zelvik {

namespace {

using Clock = std::chrono::steady_clock;

// What the waiting thread and the one that waits for it share; whichever
// comes second cleans up.
struct LockWait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int error = 0;
};

// Blocks in flock on its own copy of the descriptor, so that it is woken at
// every release; a lock granted after the waiter gave up is let go at once.
void waitInThread(const std::shared_ptr<LockWait>& wait, int copy) {
    int error = 0;
    while (::flock(copy, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
    }
    const std::lock_guard<std::mutex> guard(wait->mutex);
    if (wait->abandoned) {
        if (error == 0) ::flock(copy, LOCK_UN);
    } else {
        wait->finished = true;
        wait->error = error;
        wait->done.notify_one();
    }
    ::close(copy);
}

// 0 once locked, EWOULDBLOCK when the deadline passed first, or the system's
// error number. The lock belongs to the open file, which the copy shares.
int waitForLock(int descriptor, Clock::time_point deadline) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (Clock::now() >= deadline) return EWOULDBLOCK;
    const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return errno;
    auto wait = std::make_shared<LockWait>();
    try {
        std::thread(waitInThread, wait, copy).detach();
    } catch (const std::system_error& failure) {
        ::close(copy);
        return failure.code().value();
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done.wait_until(guard, deadline, [&wait] { return wait->finished; })) {
        wait->abandoned = true;
        return EWOULDBLOCK;
    }
    return wait->error;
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
        const int descriptor = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
// the user, a lock file the user may not write, a link in its place) leaves
// the writers unserialised, as a filesystem without locks does.
bool mayGoWithout(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ELOOP || noLocksHere(error);
}

}  // namespace

QByteArray WriterLock::lockFileFor(const QByteArray& target) {
    return folderOf(target) + "/." + nameOf(target) + ".lock";
}

WriterLock::WriterLock(const QByteArray& target) : WriterLock(target, std::chrono::steady_clock::now() + kWait) {}

WriterLock::WriterLock(const QByteArray& target, std::chrono::steady_clock::time_point deadline) {
    // Opened for writing: where flock is emulated by record locks (NFS), an
    // exclusive lock needs a descriptor open for writing.
    const Locked lockFile = lockAt(lockFileFor(target), O_WRONLY | O_CREAT, deadline);
    lockFile_ = lockFile.descriptor;
    if (lockFile.descriptor < 0 && !mayGoWithout(lockFile.error)) error_ = lockFile.error;
}

// The lock file stays: a writer that opened it before this one let go waits on
// the same file, and so does every writer after it.
WriterLock::~WriterLock() {
    if (lockFile_ >= 0) ::close(lockFile_);
}

}  // namespace zelvik
