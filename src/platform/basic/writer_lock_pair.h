#pragma once

#include "platform/basic/writer_lock.h"

#include <QByteArray>

#include <optional>

namespace zelvik {

// The writer locks of two files that are written together, taken in the
// order given (every writer of both takes them in the same order, so that
// none waits for the other in a circle) within one wait for both. Where the
// second is not had, the first is let go: neither is held.
class WriterLockPair {
public:
    WriterLockPair(const QByteArray& first, const QByteArray& second);

    // 0 when held; as WriterLock::error. The second is 0 until the first is had.
    int firstError() const { return firstError_; }
    int secondError() const { return secondError_; }
    bool held() const { return firstError_ == 0 && secondError_ == 0; }

private:
    std::optional<WriterLock> first_;
    std::optional<WriterLock> second_;
    int firstError_ = 0;
    int secondError_ = 0;
};

}  // namespace zelvik
