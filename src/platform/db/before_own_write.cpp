#include "platform/db/before_own_write.h"

#include <utility>

namespace zelvik::db {

namespace {

std::function<void()>& beforeOwnWrite() {
    static std::function<void()> action;
    return action;
}

}  // namespace

ScopedBeforeOwnWrite::ScopedBeforeOwnWrite(std::function<void()> action)
    : previous_(std::exchange(beforeOwnWrite(), std::move(action))) {}

ScopedBeforeOwnWrite::~ScopedBeforeOwnWrite() { beforeOwnWrite() = std::move(previous_); }

void detail::runBeforeOwnWrite() {
    if (const std::function<void()>& action = beforeOwnWrite()) action();
}

}  // namespace zelvik::db
