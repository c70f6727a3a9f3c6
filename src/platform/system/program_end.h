#pragma once

#include <functional>

namespace zelvik {

// Thrown by a test's program-end observer to stop the code that ended the
// program, as the real end would. Deliberately no std::exception, so that no
// ordinary error handling swallows it.
struct ProgramEnded {};

using ProgramEndHandler = std::function<void()>;

// Ends the program at once: nothing further runs and nothing is saved. In
// tests an installed handler runs instead; callers return right after the call.
void endProgram();

// Installs a handler and returns the one it replaces; an empty handler goes
// back to ending the process.
ProgramEndHandler setProgramEndHandler(ProgramEndHandler handler);

}  // namespace zelvik
