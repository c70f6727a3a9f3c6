#include "platform/basic/file_replacement.h"

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvik {

WriteOutcome WriteOutcome::failed(int systemError) { return WriteOutcome(systemError != 0 ? systemError : EIO); }

bool WriteOutcome::diskFull() const { return error_ == ENOSPC || error_ == EDQUOT; }

namespace {

// Another program that keeps rewriting the file wins after this many tries.
constexpr int kAttempts = 5;

struct PresentContent {
    int error = 0;
    std::optional<QByteArray> bytes;  // nullopt: no file
};

PresentContent readPresent(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return {EACCES, std::nullopt};
    return {0, file.readAll()};
}

// A link is followed, so that the file it names gets the new content.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// The permissions of the file there; none for a new file, whose the umask decides.
std::optional<mode_t> modeToKeep(const QByteArray& target) {
    struct stat status {};
    if (::stat(target.constData(), &status) == 0) return status.st_mode & 07777;
    return std::nullopt;
}

// The new content in a file beside the target; removed unless it was put in place.
class SideFile {
public:
    explicit SideFile(const QByteArray& target) : target_(target) {}
    ~SideFile() {
        if (descriptor_ >= 0) fileCalls().close(descriptor_);
        if (!path_.isEmpty()) ::unlink(path_.constData());
    }
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    WriteOutcome write(const QByteArray& bytes);
    WriteOutcome putInPlace();

private:
    WriteOutcome create();
    WriteOutcome writeAll(const QByteArray& bytes);
    WriteOutcome finish();

    QByteArray target_;
    QByteArray path_;
    int descriptor_ = -1;
};

WriteOutcome SideFile::create() {
    const std::optional<mode_t> mode = modeToKeep(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".new";
        descriptor_ = fileCalls().createNew(candidate, mode.value_or(0666));
        if (descriptor_ >= 0) {
            path_ = candidate;
            if (mode) ::fchmod(descriptor_, *mode);
            return WriteOutcome::written();
        }
        if (errno != EEXIST) return WriteOutcome::failed(errno);
    }
    return WriteOutcome::failed(EEXIST);
}

WriteOutcome SideFile::writeAll(const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t count = fileCalls().write(descriptor_, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return WriteOutcome::failed(errno);
        // A write that takes nothing without an error: the device is full.
        if (count == 0) return WriteOutcome::failed(ENOSPC);
        data += count;
        left -= static_cast<std::size_t>(count);
    }
    return WriteOutcome::written();
}

// Write errors of a device may show only when the data reaches it, or at the close.
WriteOutcome SideFile::finish() {
    if (fileCalls().flush(descriptor_) != 0) return WriteOutcome::failed(errno);
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (fileCalls().close(descriptor) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

WriteOutcome SideFile::write(const QByteArray& bytes) {
    if (WriteOutcome outcome = create(); !outcome) return outcome;
    if (WriteOutcome outcome = writeAll(bytes); !outcome) return outcome;
    return finish();
}

WriteOutcome SideFile::putInPlace() {
    if (fileCalls().rename(path_, target_) != 0) return WriteOutcome::failed(errno);
    path_.clear();
    // The rename itself reaches the device with the folder's entry.
    const QByteArray folder = QFileInfo(QString::fromLocal8Bit(target_)).absolutePath().toLocal8Bit();
    const int folderDescriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    return WriteOutcome::written();
}

}  // namespace

WriteOutcome replaceFileContent(const QString& path, const ContentComposer& compose) {
    const QString target = resolvedTarget(path);
    const QByteArray encodedTarget = QFile::encodeName(target);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const PresentContent present = readPresent(target);
        if (present.error != 0) return WriteOutcome::failed(present.error);
        const std::optional<QByteArray> content = compose(present.bytes);
        if (!content) return WriteOutcome::failed(EINVAL);
        SideFile side(encodedTarget);
        if (WriteOutcome outcome = side.write(*content); !outcome) return outcome;
        const PresentContent now = readPresent(target);
        if (now.error != 0) return WriteOutcome::failed(now.error);
        if (now.bytes != present.bytes) continue;
        return side.putInPlace();
    }
    return WriteOutcome::failed(EBUSY);
}

}  // namespace zelvik
