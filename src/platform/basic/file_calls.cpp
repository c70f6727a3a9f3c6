#include "platform/basic/file_calls.h"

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

int FileCalls::createNew(const QByteArray& path, mode_t mode) {
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t FileCalls::write(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int FileCalls::flush(int descriptor) { return ::fsync(descriptor); }

int FileCalls::close(int descriptor) { return ::close(descriptor); }

int FileCalls::rename(const QByteArray& from, const QByteArray& to) {
    return std::rename(from.constData(), to.constData());
}

FileCalls& fileCalls() { return installed ? *installed : systemCalls(); }

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(installed) { installed = &calls; }

ScopedFileCalls::~ScopedFileCalls() { installed = previous_; }

}  // namespace zelvik
