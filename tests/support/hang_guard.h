#pragma once

// A call that could hang on a file (a pipe that never gets a writer) runs
// under a watchdog: past the limit the whole test program ends with a failure
// that names the call, so that a hang fails the run instead of stopping it.

#include <chrono>
#include <functional>
#include <string>

namespace zelvik::testing {

// As long as a user waits for an answer without taking the program for hung.
inline constexpr std::chrono::milliseconds kPromptAnswer{1000};

// Runs the call on this thread and gives the time it took, in milliseconds;
// a call that takes longer than `limit` ends the program.
long long millisecondsWithoutHang(const std::string& what, const std::function<void()>& call,
                                  std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace zelvik::testing
