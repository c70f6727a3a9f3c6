#include "platform/basic/held_replacement.h"

#include "platform/basic/durable_file.h"
#include "platform/basic/in_place_write.h"
#include "platform/basic/path_parts.h"

#include <cerrno>
#include <utility>

namespace zelvik {

namespace {

// Only an in-place write keeps the other names of a file and a device in the file's place.
bool keptOnlyInPlace(const struct stat& status) { return !S_ISREG(status.st_mode) || status.st_nlink > 1; }

}  // namespace

HeldReplacement::HeldReplacement(QByteArray target) : target_(std::move(target)) {}

HeldReplacement::~HeldReplacement() = default;

WriteOutcome HeldReplacement::prepare(const ContentComposer& compose) {
    PresentBytes present = readPresentBytes(target_);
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

bool HeldReplacement::unchanged() const {
    if (before_ && !S_ISREG(status_.st_mode)) return true;
    const PresentBytes now = readPresentBytes(target_);
    return now.error == 0 && now.bytes == before_;
}

WriteOutcome HeldReplacement::swapIn() {
    if (inPlace_) return writeInPlace(target_, content_, *before_);
    return side_->renameIntoPlace();
}

WriteOutcome HeldReplacement::settle() const {
    if (inPlace_) return WriteOutcome::written();
    return side_->syncFolder();
}

bool HeldReplacement::settledWith(const HeldReplacement& other) const {
    return !inPlace_ && !other.inPlace_ && folderOf(target_) == folderOf(other.target_);
}

WriteOutcome HeldReplacement::putBack() {
    if (inPlace_) return writeInPlace(target_, *before_, content_);
    if (!before_) return removeFileDurably(target_);
    SideFile back(target_);
    if (WriteOutcome outcome = back.write(*before_, &status_); !outcome) return outcome;
    return back.putInPlace();
}

}  // namespace zelvik
