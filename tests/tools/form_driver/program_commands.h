#pragma once

namespace form_driver {

class ScriptDriver;

// Commands that reach past the screen into the program:
//   set state NAME VALUE   sets a 16-bit program-wide value (Tabellenart, Leiterart, ...)
//   call OPERATION         runs a public operation of the main window (ml_UpdateControls)
// Both refuse names they do not know, and call refuses while Form1 is not loaded.
void addProgramCommands(ScriptDriver& driver);

}  // namespace form_driver
