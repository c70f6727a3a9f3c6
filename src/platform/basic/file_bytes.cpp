#include "platform/basic/file_bytes.h"

#include "platform/basic/file_calls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace zelvik {

PresentBytes readUpTo(int descriptor, qsizetype most) {
    PresentBytes present{0, QByteArray()};
    std::array<char, 65536> buffer;
    while (present.bytes->size() < most) {
        const auto wanted = std::min(buffer.size(), static_cast<std::size_t>(most - present.bytes->size()));
        const ssize_t count = fileCalls().read(descriptor, buffer.data(), wanted);
        if (count < 0 && errno == EINTR) continue;
        // A file read only in part would give a new content that lacks the rest.
        if (count < 0) return {errno, std::nullopt};
        if (count == 0) break;
        present.bytes->append(buffer.data(), count);
    }
    return present;
}

namespace {

PresentBytes readBounded(int descriptor, std::optional<qsizetype> streamBytes) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return {errno, std::nullopt};
    const bool plain = S_ISREG(status.st_mode);
    if (plain && status.st_size > kMostFileBytes) return {EFBIG, std::nullopt};
    if (!plain && streamBytes) return readUpTo(descriptor, *streamBytes);
    // One byte more than allowed tells a file that grew, or a stream that does not end.
    PresentBytes present = readUpTo(descriptor, kMostFileBytes + 1);
    if (present.bytes && present.bytes->size() > kMostFileBytes) return {EFBIG, std::nullopt};
    return present;
}

}  // namespace

PresentBytes readPresentBytes(const QByteArray& path, std::optional<qsizetype> streamBytes) {
    const int descriptor = fileCalls().openExisting(path, O_RDONLY);
    if (descriptor < 0) return errno == ENOENT ? PresentBytes{} : PresentBytes{errno, std::nullopt};
    const PresentBytes present = readBounded(descriptor, streamBytes);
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
