#pragma once

#include <functional>

namespace zelvik::db {

// Runs an action right before each write of this program's to a database file
// begins, while this program holds nothing of the file, for its lifetime:
// tests put another program's write into the last moment before a write that
// must not overwrite it.
class ScopedBeforeOwnWrite {
public:
    explicit ScopedBeforeOwnWrite(std::function<void()> action);
    ~ScopedBeforeOwnWrite();
    ScopedBeforeOwnWrite(const ScopedBeforeOwnWrite&) = delete;
    ScopedBeforeOwnWrite& operator=(const ScopedBeforeOwnWrite&) = delete;

private:
    std::function<void()> previous_;
};

namespace detail {
// Called where a write of this program's is about to begin.
void runBeforeOwnWrite();
}  // namespace detail

}  // namespace zelvik::db
