#pragma once

namespace zelvik {

// The program's start: prepares the main window and shows it without waiting;
// the caller then runs the event loop.
void Main();

}  // namespace zelvik
