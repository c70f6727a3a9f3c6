#pragma once

// A benchmark whose action did not happen fails the whole run: its process
// ends with a non-zero status, not only with an error line among the figures.

#include <benchmark/benchmark.h>

namespace bench_support {

inline bool& anyBenchmarkFailed() {
    static bool failed = false;
    return failed;
}

inline void failBenchmark(benchmark::State& state, const char* why) {
    anyBenchmarkFailed() = true;
    state.SkipWithError(why);
}

}  // namespace bench_support
