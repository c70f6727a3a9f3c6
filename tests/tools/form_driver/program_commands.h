#pragma once

namespace form_driver {

class ScriptDriver;

// Commands that reach past the screen into the program:
//   set state NAME VALUE   sets a 16-bit program-wide value (Tabellenart, Leiterart, ...)
//   call OPERATION         runs a public operation: the main window's ml_UpdateControls, or
//                          Datenblatt_zeichnen (the shown record's sheet on the printer in
//                          portrait, then the end of its job)
// Both refuse names they do not know, and call refuses while Form1 is not loaded.
void addProgramCommands(ScriptDriver& driver);

}  // namespace form_driver
