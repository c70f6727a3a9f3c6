#include "platform/basic/writer_lock_pair.h"

#include "platform/basic/side_file.h"

namespace zelvik {

namespace {

// What a writer that died before its rename left beside the file goes, as a single write's lock does it.
void clearLeftovers(const WriterLock& lock, const QByteArray& target) {
    if (lock.excludesOthers()) removeStaleSideFiles(target);
}

}  // namespace

WriterLockPair::WriterLockPair(const QByteArray& first, const QByteArray& second) {
    const auto deadline = std::chrono::steady_clock::now() + WriterLock::kWait;
    first_.emplace(first, deadline);
    firstError_ = first_->error();
    if (firstError_ != 0) return;
    second_.emplace(second, deadline);
    secondError_ = second_->error();
    if (secondError_ != 0) {
        first_.reset();
        return;
    }
    clearLeftovers(*first_, first);
    clearLeftovers(*second_, second);
}

}  // namespace zelvik
