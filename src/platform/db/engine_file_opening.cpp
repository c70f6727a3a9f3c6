#include "platform/db/engine_file_opening.h"

#include "platform/basic/file_calls.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvik::db::detail {

namespace {

constexpr const char* kRandomSource = "/dev/urandom";
constexpr const char* kEmptyDevice = "/dev/null";

// SQLite keeps its descriptors off 0, 1 and 2: an open that gets one of them
// is closed, the place filled with /dev/null, and the open made again. That
// filling is SQLite's only open without O_CLOEXEC; a database or side file of
// that name is opened with it, and refused as any device.
bool fillsAStandardDescriptor(const char* path, int flags) {
    return (flags & (O_CLOEXEC | O_CREAT | O_ACCMODE)) == O_RDONLY && std::strcmp(path, kEmptyDevice) == 0;
}

// SQLite opens the database and its side files always with O_NOFOLLOW; only
// the folder it syncs after a journal's deletion comes without.
bool asksForTheFolder(int flags) { return (flags & O_NOFOLLOW) == 0; }

bool admitted(const struct stat& status, int flags) {
    return S_ISREG(status.st_mode) || (S_ISDIR(status.st_mode) && asksForTheFolder(flags));
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

int failWith(int error) {
    errno = error;
    return -1;
}

int refuse(int descriptor, int error) {
    ::close(descriptor);
    return failWith(error);
}

// What the name stands for, seen as the opening will see it: 0, or the
// system's error (ENOENT for a name that is free).
int lookAt(const char* path, int flags, struct stat& status) {
    const int result = asksForTheFolder(flags) ? ::stat(path, &status) : ::lstat(path, &status);
    return result == 0 ? 0 : errno;
}

// Handed back as SQLite asked for it: not every file system ignores the flag on a plain file.
int waitingAgain(int descriptor, int flags) {
    if ((flags & O_NONBLOCK) != 0) return descriptor;
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    if (statusFlags < 0 || ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        return refuse(descriptor, errno);
    }
    return descriptor;
}

}  // namespace

int openEngineFile(const char* path, int flags, int mode) {
    if (std::strcmp(path, kRandomSource) == 0 || fillsAStandardDescriptor(path, flags)) {
        return fileCalls().open(QByteArray(path), flags, static_cast<mode_t>(mode));
    }
    // Looked at before it is opened: opening a device may set it going.
    struct stat looked {};
    const int lookError = lookAt(path, flags, looked);
    const bool found = lookError == 0;
    if (!found && (lookError != ENOENT || (flags & O_CREAT) == 0)) return failWith(lookError);
    if (found && !admitted(looked, flags)) return failWith(ENXIO);
    // Not waiting: opening a pipe without a writer would wait for one for ever.
    const int descriptor =
        fileCalls().open(QByteArray(path), flags | O_NONBLOCK | O_NOCTTY, static_cast<mode_t>(mode));
    if (descriptor < 0) return descriptor;
    // Again once open: something else may have taken the name meanwhile.
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) return refuse(descriptor, errno);
    if (!admitted(opened, flags) || (found && !sameFile(looked, opened))) return refuse(descriptor, ENXIO);
    return waitingAgain(descriptor, flags);
}

void installEngineFileOpening() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Every unix file layer of SQLite shares one table of calls; this one
        // is found by name, whatever layer a test may have put in front of it.
        sqlite3_vfs* unixLayer = sqlite3_vfs_find("unix");
        if (unixLayer != nullptr && unixLayer->iVersion >= 3 && unixLayer->xSetSystemCall != nullptr) {
            unixLayer->xSetSystemCall(unixLayer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openEngineFile));
        }
    });
}

}  // namespace zelvik::db::detail
