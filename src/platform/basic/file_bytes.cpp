#include "platform/basic/file_bytes.h"

#include "platform/basic/file_calls.h"

#include <array>
#include <cerrno>
#include <fcntl.h>

namespace zelvik {

PresentBytes readPresentBytes(const QByteArray& path) {
    const int descriptor = fileCalls().openExisting(path, O_RDONLY);
    if (descriptor < 0) return errno == ENOENT ? PresentBytes{} : PresentBytes{errno, std::nullopt};
    PresentBytes present{0, QByteArray()};
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = fileCalls().read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        // A file read only in part would give a new content that lacks the rest.
        if (count < 0) {
            present = {errno, std::nullopt};
            break;
        }
        if (count == 0) break;
        present.bytes->append(buffer.data(), count);
    }
    // The bytes are read: a failing close of a file only read changes nothing.
    fileCalls().close(descriptor);
    return present;
}

WriteOutcome writeAllBytes(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t count = fileCalls().write(descriptor, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return WriteOutcome::failed(errno);
        // A write that takes nothing without an error: the device is full.
        if (count == 0) return WriteOutcome::failed(ENOSPC);
        data += count;
        left -= static_cast<std::size_t>(count);
    }
    return WriteOutcome::written();
}

}  // namespace zelvik
