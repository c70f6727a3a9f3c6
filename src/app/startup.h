#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::app {

// The shell folder number of the common application-data folder.
inline constexpr std::int32_t kCommonAppDataFolder = 35;

// Fills the program-wide state before the main window shows: fixed texts,
// data folder and settings file, saved printer, language, version gate, run
// state, the window's set-up, options and check marks, decimal separator,
// layout, paths, and last the database with its tables listed. Runs again,
// in place, when the user picks another database file. Ends the program
// itself at the version gate, on the language dialog's Cancel and where the
// central error handler's answer says so.
void S00_Start_Programminitialisierung();

// The path of a shell folder, "" when the system cannot give it. Taking the
// main window's handle creates and loads the window when it is not yet.
QString Spezialordner_Pfad(std::int32_t folderNumber);

}  // namespace zelvik::app
