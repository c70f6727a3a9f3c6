#include "platform/basic/made_file.h"

#include "platform/basic/file_calls.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zelvik {

MadeFile::MadeFile(QByteArray path, dev_t device, ino_t inode)
    : path_(std::move(path)), device_(device), inode_(inode) {}

std::optional<MadeFile> MadeFile::make(const QByteArray& path, mode_t mode) {
    const int descriptor = fileCalls().createNew(path, mode);
    if (descriptor < 0) return std::nullopt;
    struct stat made {};
    const bool known = ::fstat(descriptor, &made) == 0;
    const int error = errno;
    fileCalls().close(descriptor);
    if (!known) {
        errno = error;
        return std::nullopt;
    }
    return MadeFile(path, made.st_dev, made.st_ino);
}

void MadeFile::removeIfStillNamed() const {
    struct stat named {};
    if (::lstat(path_.constData(), &named) == 0 && named.st_dev == device_ && named.st_ino == inode_) {
        ::unlink(path_.constData());
    }
}

}  // namespace zelvik
