#include "platform/basic/file_version.h"

#include <cerrno>

namespace zelvik {

FileVersion fileVersionOf(const struct stat* status) {
    if (status == nullptr) return {};
    return {true,
            static_cast<std::uint64_t>(status->st_dev),
            static_cast<std::uint64_t>(status->st_ino),
            static_cast<std::int64_t>(status->st_size),
            static_cast<std::int64_t>(status->st_mtim.tv_sec),
            static_cast<std::int64_t>(status->st_mtim.tv_nsec),
            static_cast<std::int64_t>(status->st_ctim.tv_sec),
            static_cast<std::int64_t>(status->st_ctim.tv_nsec)};
}

std::optional<FileVersion> currentFileVersion(const QByteArray& path) {
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) return fileVersionOf(&status);
    if (errno == ENOENT) return fileVersionOf(nullptr);
    return std::nullopt;
}

}  // namespace zelvik
