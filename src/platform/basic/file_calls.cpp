#include "platform/basic/file_calls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zelvik {

namespace {

FileCalls& systemCalls() {
    static FileCalls calls;
    return calls;
}

FileCalls* installed = nullptr;

}  // namespace

// Non-blocking, so that a pipe or device at the path fails instead of waiting for a partner.
int FileCalls::openExisting(const QByteArray& path, int flags) {
    return ::open(path.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int FileCalls::createNew(const QByteArray& path, mode_t mode) {
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

int FileCalls::open(const QByteArray& path, int flags, mode_t mode) { return ::open(path.constData(), flags, mode); }

ssize_t FileCalls::read(int descriptor, char* data, std::size_t size) { return ::read(descriptor, data, size); }

ssize_t FileCalls::write(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int FileCalls::flush(int descriptor) { return ::fsync(descriptor); }

int FileCalls::close(int descriptor) { return ::close(descriptor); }

int FileCalls::rename(const QByteArray& from, const QByteArray& to) {
    return std::rename(from.constData(), to.constData());
}

int FileCalls::syncFolder(const QByteArray& folder) {
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    int result = ::fsync(descriptor);
    if (result != 0 && errno == EINVAL) result = 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return result;
}

int FileCalls::reserve(int descriptor, off_t size) {
    return ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, size);
}

int FileCalls::mayWrite(const QByteArray& path) {
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS);
}

FileCalls& fileCalls() { return installed ? *installed : systemCalls(); }

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(installed) { installed = &calls; }

ScopedFileCalls::~ScopedFileCalls() { installed = previous_; }

}  // namespace zelvik
