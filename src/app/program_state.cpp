#include "app/program_state.h"

namespace zelvik::app {

ProgramState& state() {
    static ProgramState programState;
    return programState;
}

void resetState() { state() = ProgramState{}; }

}  // namespace zelvik::app
