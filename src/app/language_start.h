#pragma once

namespace zelvik::app {

// Fixes the interface language for the run from the per-user settings; while
// ShowDialog_Flag is set (or when programmstart is false) the language dialog
// lets the user confirm or change it first. Its Cancel ends the program.
void S01_errhandler_Start_Sprachauswahl(bool programmstart);

}  // namespace zelvik::app
