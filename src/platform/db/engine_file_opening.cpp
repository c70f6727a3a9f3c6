#include "platform/db/engine_file_opening.h"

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

int refuse(int descriptor, int error) {
    ::close(descriptor);
    errno = error;
    return -1;
}

}  // namespace

int openEngineFile(const char* path, int flags, int mode) {
    if (std::strcmp(path, kRandomSource) == 0) return ::open(path, flags, mode);
    // Not waiting: opening a pipe without a writer would wait for one for ever.
    const int descriptor = ::open(path, flags | O_NONBLOCK | O_NOCTTY, mode);
    if (descriptor < 0) return descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return refuse(descriptor, errno);
    // SQLite opens the folder of a file to sync it after a deletion.
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return refuse(descriptor, ENXIO);
    // Handed back as SQLite asked for it: not every file system ignores the flag on a plain file.
    if ((flags & O_NONBLOCK) == 0) {
        const int statusFlags = ::fcntl(descriptor, F_GETFL);
        if (statusFlags < 0 || ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
            return refuse(descriptor, errno);
        }
    }
    return descriptor;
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
