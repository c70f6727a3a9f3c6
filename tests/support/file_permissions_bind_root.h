#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvik::testing {

// Root writes into any file whatever its permissions say. Without the override
// capabilities the calling thread follows them like any other user, so the
// kernel refuses the write for root as well; the destructor gives them back.
class FilePermissionsBindRoot {
public:
    FilePermissionsBindRoot() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~FilePermissionsBindRoot() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    FilePermissionsBindRoot(const FilePermissionsBindRoot&) = delete;
    FilePermissionsBindRoot& operator=(const FilePermissionsBindRoot&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// Whether the kernel lets this thread open the file for writing.
inline bool writable(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

}  // namespace zelvik::testing
