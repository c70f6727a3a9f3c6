#include "platform/system/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zelvik {

namespace {

ProgramEndHandler& installedHandler() {
    static ProgramEndHandler handler;
    return handler;
}

// Every setting is saved when it changes, so there is nothing left to tidy up;
// skipping the destructors keeps the end from running any window code.
[[noreturn]] void endProcess() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

void endProgram() {
    if (const ProgramEndHandler handler = installedHandler()) {
        handler();
        return;
    }
    endProcess();
}

ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler) {
    return std::exchange(installedHandler(), std::move(handler));
}

}  // namespace zelvik
