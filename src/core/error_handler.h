#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::core {

// What the failing procedure does after the central error handler has reported.
namespace action {
inline constexpr std::int16_t Leave = 10;
inline constexpr std::int16_t GoOn = 20;
inline constexpr std::int16_t LeaveProcedure = 30;
inline constexpr std::int16_t EndProgram = 40;
}  // namespace action

// The developer's web address the error texts name.
inline const QString developerWebAddress = QStringLiteral("www.zelvik-software.example");

// Reports an error of a procedure that numbers its statements: shows its
// message in the interface language (or nothing for the numbers it passes
// over) and returns the action code, which it also leaves in Fehleraktion.
// Module, procedure and extra text are the caller's Fehler_modul,
// Fehler_prozedur and Fehler_datei. With an interface language other than 1
// or 2 it shows nothing and returns 0, which ends the program.
std::int16_t Zentrale_Fehlerbehandlung(std::int32_t fehlernummer, std::int16_t zeilennummer,
                                       const QString& fehlerModul, const QString& fehlerProzedur,
                                       const QString& fehlerDatei);

}  // namespace zelvik::core
