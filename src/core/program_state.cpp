#include "core/program_state.h"

namespace zelvik::core {

ProgramState& state() {
    static ProgramState programState;
    return programState;
}

void resetState() { state() = ProgramState{}; }

}  // namespace zelvik::core
