#pragma once

namespace zelvik {

// Another program that keeps rewriting a file without waiting for its lock
// wins after this many compositions of the new content.
inline constexpr int kComposeAttempts = 5;

// A writer's last look before its renames: the attempt reads, composes and
// looks again, and gives its result, or nullopt where a file changed since
// it was read; then it is made again from what the file holds now, up to
// kComposeAttempts times in all. nullopt where the files kept changing.
template <typename Attempt>
auto composedUntilUnchanged(Attempt&& attempt) -> decltype(attempt()) {
    for (int composed = 1; composed < kComposeAttempts; ++composed) {
        if (auto result = attempt()) return result;
    }
    return attempt();
}

}  // namespace zelvik
