#include "support/full_filesystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zelvik::testing {

namespace {

constexpr const char* kFillerName = "filler";

}  // namespace

SmallFilesystem::SmallFilesystem() {
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("mounting a filesystem of its own needs root");
        return;
    }
    const QByteArray target = QFile::encodeName(folder_.path());
    if (::mount("zelvik-test", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0) {
        whyNot_ = QStringLiteral("the system refused to mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

SmallFilesystem::~SmallFilesystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

bool SmallFilesystem::fill() {
    const QByteArray path = QFile::encodeName(filePath(QString::fromLatin1(kFillerName)));
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const QByteArray block(4096, 'f');
    int error = 0;
    for (std::size_t size = 4096; size > 0;) {
        if (::write(descriptor, block.constData(), size) < 0) {
            error = errno;
            size /= 2;  // the last pages may take less than a block
        }
    }
    ::close(descriptor);
    return error == ENOSPC;
}

}  // namespace zelvik::testing
