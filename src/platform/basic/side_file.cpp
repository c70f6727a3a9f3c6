#include "platform/basic/side_file.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/path_parts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zelvik {

namespace {

bool folderRefuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Under the lock: a writer that holds it is at work on the file. Opened
// without waiting and not through a link, should a pipe or a link have taken
// the listed name meanwhile; a side file is never anything but a plain file.
void removeUnlocked(const QByteArray& path) {
    const int descriptor = fileCalls().openExisting(path, O_RDONLY | O_NOFOLLOW);
    if (descriptor < 0) return;
    struct stat status {};
    const bool plain = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (plain && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
    fileCalls().close(descriptor);
}

}  // namespace

SideFile::~SideFile() {
    if (descriptor_ >= 0) fileCalls().close(descriptor_);
    if (!path_.isEmpty()) ::unlink(path_.constData());
    if (lockHolder_ >= 0) ::close(lockHolder_);
}

WriteOutcome SideFile::write(const QByteArray& content, const struct stat* kept) {
    if (WriteOutcome made = create(kept); !made) return made;
    if (WriteOutcome outcome = writeAllBytes(descriptor_, content); !outcome) return outcome;
    return finish();
}

WriteOutcome SideFile::copy(int source, const struct stat* kept) {
    if (WriteOutcome made = create(kept); !made) return made;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = fileCalls().read(source, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return WriteOutcome::failed(errno);
        if (count == 0) return finish();
        const QByteArray piece = QByteArray::fromRawData(buffer.data(), count);
        if (WriteOutcome outcome = writeAllBytes(descriptor_, piece); !outcome) return outcome;
    }
}

WriteOutcome SideFile::create(const struct stat* kept) {
    // Readable by no one else until it has the owner and mode of the file it replaces.
    const mode_t mode = kept ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".new";
        descriptor_ = fileCalls().createNew(candidate, mode);
        if (descriptor_ >= 0) {
            path_ = candidate;
            holdLock();
            return kept ? keepAttributes(*kept) : WriteOutcome::written();
        }
        if (errno != EEXIST) {
            refusedHere_ = kept && folderRefuses(errno);
            return WriteOutcome::failed(errno);
        }
    }
    return WriteOutcome::failed(EEXIST);
}

// A second descriptor of the same open file keeps the lock past the close
// that checks the written data.
void SideFile::holdLock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) lockHolder_ = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
}

// Owner and group first: a change of owner clears the set-id bits of the mode.
WriteOutcome SideFile::keepAttributes(const struct stat& kept) {
    struct stat made {};
    if (::fstat(descriptor_, &made) != 0) return WriteOutcome::failed(errno);
    const bool otherOwner = made.st_uid != kept.st_uid || made.st_gid != kept.st_gid;
    if (otherOwner && ::fchown(descriptor_, kept.st_uid, kept.st_gid) != 0) {
        refusedHere_ = errno == EPERM;
        return WriteOutcome::failed(errno);
    }
    if (::fchmod(descriptor_, kept.st_mode & 07777) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

// Write errors of a device may show only when the data reaches it, or at the close.
WriteOutcome SideFile::finish() {
    if (fileCalls().flush(descriptor_) != 0) return WriteOutcome::failed(errno);
    const int descriptor = std::exchange(descriptor_, -1);
    if (fileCalls().close(descriptor) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

WriteOutcome SideFile::putInPlace() {
    if (WriteOutcome outcome = renameIntoPlace(); !outcome) return outcome;
    return syncFolder();
}

WriteOutcome SideFile::renameIntoPlace() {
    if (fileCalls().rename(path_, target_) != 0) return WriteOutcome::failed(errno);
    path_.clear();
    renamed_ = true;
    return WriteOutcome::written();
}

WriteOutcome SideFile::syncFolder() const {
    if (fileCalls().syncFolder(folderOf(target_)) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

void removeStaleSideFiles(const QByteArray& target) {
    const QString name = QFile::decodeName(nameOf(target));
    const QRegularExpression sideFileName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + QStringLiteral(R"(\.[0-9a-f]{1,8}\.new)")));
    const QDir folder(QFile::decodeName(folderOf(target)));
    for (const QString& candidate : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (sideFileName.match(candidate).hasMatch()) removeUnlocked(QFile::encodeName(folder.filePath(candidate)));
    }
}

}  // namespace zelvik
