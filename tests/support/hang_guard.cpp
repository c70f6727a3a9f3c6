#include "support/hang_guard.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zelvik::testing {

long long millisecondsWithoutHang(const std::string& what, const std::function<void()>& call,
                                  std::chrono::milliseconds limit) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, limit, [&done] { return done; })) return;
        std::fprintf(stderr, "[  FAILED  ] %s did not come back within %lld ms: it hangs\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    });
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto took = std::chrono::steady_clock::now() - start;
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
}

}  // namespace zelvik::testing
