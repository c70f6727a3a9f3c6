#pragma once

namespace zelvik::app {

// What lasts as long as the program runs is kept by the layer that uses it;
// this is the one place that knows all of it. Back to a program about to
// start: every window let go without events, the program state and the print
// state, the number format, the printer choice with its printer and print job
// numbering, the language choice not yet saved, the database files' kept
// handles and caches; the main window's handlers bound, as at the start. The installed
// stand-ins (dialogs, system, printers, job route) belong to whoever installed
// them and stay. The program calls it at its end, each test before and after.
void resetProgram();

}  // namespace zelvik::app
