#include "platform/basic/held_replacement.h"

#include "platform/basic/durable_file.h"
#include "platform/basic/in_place_write.h"

#include <cerrno>
#include <utility>

namespace zelvik {

namespace {

// A device or pipe gives other bytes at every read: it holds no content that
// another writer could have changed, and stays itself while it is the same device.
bool sameStream(const struct stat& before, const QByteArray& target) {
    struct stat now {};
    return !S_ISREG(before.st_mode) && ::stat(target.constData(), &now) == 0 && now.st_dev == before.st_dev &&
           now.st_ino == before.st_ino;
}

}  // namespace

HeldReplacement::HeldReplacement(QByteArray target, std::optional<qsizetype> streamBytes)
    : target_(std::move(target)), streamBytes_(streamBytes) {}

HeldReplacement::~HeldReplacement() = default;

WriteOutcome HeldReplacement::prepare(const ContentComposer& compose) {
    PresentBytes present = readPresentBytes(target_, streamBytes_);
    if (present.error != 0) return WriteOutcome::failed(present.error);
    before_ = std::move(present.bytes);
    const std::optional<QByteArray> content = compose(before_);
    if (!content) return WriteOutcome::failed(EINVAL);
    content_ = *content;
    if (before_ && ::stat(target_.constData(), &status_) != 0) return WriteOutcome::failed(errno);
    const struct stat* kept = before_ ? &status_ : nullptr;
    inPlace_ = kept && keptOnlyInPlace(*kept);
    if (inPlace_) return WriteOutcome::written();
    side_ = std::make_unique<SideFile>(target_);
    const WriteOutcome outcome = side_->write(content_, kept);
    if (!outcome && side_->refusedHere()) {
        side_.reset();
        inPlace_ = true;
        return WriteOutcome::written();
    }
    return outcome;
}

// The file's status is taken again after the reservation: a reservation may
// change its version (ext4 does), and a version kept from before it would
// make this program's own reservation look like another program's write. A
// file that needs no room is not opened for it: opening a device may set it going.
WriteOutcome HeldReplacement::makeRoom() {
    if (!inPlace_ || !needsRoomFor(status_, content_.size())) return WriteOutcome::written();
    if (WriteOutcome reserved = reserveRoom(target_, content_.size()); !reserved) return reserved;
    if (::stat(target_.constData(), &status_) != 0) return WriteOutcome::failed(errno);
    return WriteOutcome::written();
}

bool HeldReplacement::unchanged() const {
    if (before_ && sameStream(status_, target_)) return true;
    const PresentBytes now = readPresentBytes(target_, streamBytes_);
    return now.error == 0 && now.bytes == before_;
}

WriteOutcome HeldReplacement::swapIn() {
    if (inPlace_) return overwriteInPlace(target_, content_, *before_);
    return side_->renameIntoPlace();
}

WriteOutcome HeldReplacement::settle() const {
    if (inPlace_) return WriteOutcome::written();
    return side_->syncFolder();
}

WriteOutcome HeldReplacement::putBack() {
    if (inPlace_) return writeInPlace(target_, *before_, content_);
    if (!before_) return removeFileDurably(target_);
    SideFile back(target_);
    if (WriteOutcome outcome = back.write(*before_, &status_); !outcome) return outcome;
    return back.putInPlace();
}

}  // namespace zelvik
