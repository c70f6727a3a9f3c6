#include "print/print_state.h"

namespace zelvik::print {

namespace {

PrintState& kept() {
    static PrintState state;
    return state;
}

}  // namespace

PrintState& printState() { return kept(); }

void resetPrintState() { kept() = PrintState{}; }

}  // namespace zelvik::print
