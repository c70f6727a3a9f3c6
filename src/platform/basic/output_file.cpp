#include "platform/basic/output_file.h"

#include "platform/basic/durable_file.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/in_place_write.h"
#include "platform/basic/side_file.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace zelvik {

namespace {

// The file being replaced, opened but not read: its bytes stay reachable
// after the rename, should they have to go back.
class UnreadOldFile {
public:
    explicit UnreadOldFile(const QByteArray& target) : descriptor_(fileCalls().openExisting(target, O_RDONLY)) {}
    ~UnreadOldFile() {
        if (descriptor_ >= 0) fileCalls().close(descriptor_);
    }
    UnreadOldFile(const UnreadOldFile&) = delete;
    UnreadOldFile& operator=(const UnreadOldFile&) = delete;

    // Back in the target's place, copied a piece at a time; nothing where it could not be opened.
    void putBack(const QByteArray& target, const struct stat& kept) const {
        if (descriptor_ < 0) return;
        SideFile back(target);
        if (back.copy(descriptor_, &kept)) back.putInPlace();
    }

private:
    int descriptor_;
};

WriteOutcome renameIntoPlace(const QByteArray& target, const QByteArray& content, const struct stat* kept) {
    SideFile side(target);
    if (WriteOutcome written = side.write(content, kept); !written) {
        if (kept && side.refusedHere()) return writeInPlace(target, content, QByteArray());
        return written;
    }
    std::optional<UnreadOldFile> old;
    if (kept) old.emplace(target);
    if (WriteOutcome renamed = side.renameIntoPlace(); !renamed) return renamed;
    const WriteOutcome settled = side.syncFolder();
    // The rename may not last: the file shows what the failure says.
    if (!settled && old) old->putBack(target, *kept);
    if (!settled && !old) removeFileDurably(target);
    return settled;
}

}  // namespace

WriteOutcome replaceOutputFile(const QString& path, const QByteArray& content) {
    const WriteTarget resolved = resolveWriteTarget(path);
    if (resolved.error != 0) return WriteOutcome::failed(resolved.error);
    const QByteArray& target = resolved.path;
    removeStaleSideFiles(target);
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT) return WriteOutcome::failed(errno);
        return renameIntoPlace(target, content, nullptr);
    }
    if (keptOnlyInPlace(status)) return writeInPlace(target, content, QByteArray());
    return renameIntoPlace(target, content, &status);
}

}  // namespace zelvik
