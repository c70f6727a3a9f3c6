#include "support/program_end_observer.h"

#include <gtest/gtest.h>

namespace zelvik::testing {

ProgramEndObserver::ProgramEndObserver(Mode mode)
    : previous_(setProgramEndHandler([this, mode] {
          ++calls_;
          if (mode == Mode::Throw) throw ProgramEnded{};
      })) {}

ProgramEndObserver::~ProgramEndObserver() { setProgramEndHandler(previous_); }

void installFailingProgramEnd() {
    setProgramEndHandler([] {
        ADD_FAILURE() << "the program was ended, which the test did not expect";
        throw ProgramEnded{};
    });
}

}  // namespace zelvik::testing
