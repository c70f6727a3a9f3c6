#pragma once

// A program started with standard descriptors closed, as a service manager or
// a shell's "<&-" may start it: its first opened file takes the lowest free one.

#include <unistd.h>

#include <ostream>
#include <vector>

namespace zelvik::testing {

struct ClosedDescriptors {
    const char* name;
    std::vector<int> descriptors;

    // In the process that is to start without them.
    void close() const {
        for (const int descriptor : descriptors) ::close(descriptor);
    }
};

inline void PrintTo(const ClosedDescriptors& closed, std::ostream* out) { *out << closed.name << " closed"; }

inline const ClosedDescriptors kClosedStandardDescriptors[] = {
    {"stdin", {STDIN_FILENO}},
    {"stdout", {STDOUT_FILENO}},
    {"stderr", {STDERR_FILENO}},
    {"all three", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}},
};

}  // namespace zelvik::testing
