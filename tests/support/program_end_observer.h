#pragma once

#include "platform/system/program_end.h"

namespace zelvik::testing {

// Stands in for the end of the program while it lives. Throwing stops the
// code that ended the program, as the real end would; recording lets it go on.
class ProgramEndObserver {
public:
    enum class Mode { Throw, Record };

    explicit ProgramEndObserver(Mode mode = Mode::Throw);
    ~ProgramEndObserver();
    ProgramEndObserver(const ProgramEndObserver&) = delete;
    ProgramEndObserver& operator=(const ProgramEndObserver&) = delete;

    int calls() const { return calls_; }
    bool ended() const { return calls_ > 0; }

private:
    int calls_ = 0;
    ProgramEndHandler previous_;
};

// Installed for every test: ending the program unexpectedly fails the test.
void installFailingProgramEnd();

}  // namespace zelvik::testing
