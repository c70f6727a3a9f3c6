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

PresentBytes missingOr(int error) { return error == ENOENT ? PresentBytes{} : PresentBytes{error, std::nullopt}; }

// The file at the path, opened through the file calls (with the extra flags),
// given to `read` with its status and closed again.
template <class Read>
PresentBytes readOpened(const QByteArray& path, Read read, int flags = 0) {
    const int descriptor = fileCalls().openExisting(path, O_RDONLY | flags);
    if (descriptor < 0) return missingOr(errno);
    struct stat status {};
    const PresentBytes present =
        ::fstat(descriptor, &status) == 0 ? read(descriptor, status) : PresentBytes{errno, std::nullopt};
    // The bytes are read: a failing close of a file only read changes nothing.
    fileCalls().close(descriptor);
    return present;
}

// One byte more than allowed tells a file that grew, or a stream that does not end.
PresentBytes readWhole(int descriptor, qsizetype most) {
    PresentBytes present = readUpTo(descriptor, most + 1);
    if (present.bytes && present.bytes->size() > most) return {EFBIG, std::nullopt};
    return present;
}

PresentBytes readBounded(int descriptor, const struct stat& status, std::optional<qsizetype> streamBytes) {
    const bool plain = S_ISREG(status.st_mode);
    if (plain && status.st_size > kMostFileBytes) return {EFBIG, std::nullopt};
    if (!plain && streamBytes) return readUpTo(descriptor, *streamBytes);
    return readWhole(descriptor, kMostFileBytes);
}

int notPlain(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return 0;
    return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
}

// Whether a symbolic link at the path is followed to its file, or refused as a file that is not plain.
enum class Links { Followed, Refused };

template <class Read>
PresentBytes readPlain(const QByteArray& path, Read read, Links links = Links::Followed) {
    struct stat status {};
    const bool follow = links == Links::Followed;
    // Looked at before it is opened: opening a pipe or a device may wait, or set the device going.
    if ((follow ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status)) != 0) return missingOr(errno);
    if (const int error = notPlain(status)) return {error, std::nullopt};
    const PresentBytes present = readOpened(
        path,
        [&read](int descriptor, const struct stat& opened) {
            // Again once open: something else may have taken its name meanwhile.
            if (const int error = notPlain(opened)) return PresentBytes{error, std::nullopt};
            return read(descriptor, opened);
        },
        follow ? 0 : O_NOFOLLOW);
    // A link that took the name meanwhile is refused as one found before.
    return present.error == ELOOP && !follow ? PresentBytes{EINVAL, std::nullopt} : present;
}

PresentBytes readWholePlain(int descriptor, const struct stat& status, qsizetype most) {
    if (status.st_size > most) return PresentBytes{EFBIG, std::nullopt};
    return readWhole(descriptor, most);
}

}  // namespace

PresentBytes readPresentBytes(const QByteArray& path, std::optional<qsizetype> streamBytes) {
    return readOpened(path, [streamBytes](int descriptor, const struct stat& status) {
        return readBounded(descriptor, status, streamBytes);
    });
}

PresentBytes readPlainFile(const QByteArray& path, qsizetype most) {
    return readPlain(path, [most](int descriptor, const struct stat& status) {
        return readWholePlain(descriptor, status, most);
    });
}

PresentBytes readPlainFileUnlinked(const QByteArray& path, qsizetype most) {
    return readPlain(
        path, [most](int descriptor, const struct stat& status) { return readWholePlain(descriptor, status, most); },
        Links::Refused);
}

PresentBytes readPlainFileStart(const QByteArray& path, qsizetype count) {
    return readPlain(path, [count](int descriptor, const struct stat&) { return readUpTo(descriptor, count); });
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
