#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zelvik::print {

// The printing subsystem's program-wide values.
struct PrintState {
    // The captions of the printouts, entries 1 to 59 (0 unused); empty at start.
    std::array<QString, 60> Datenblatt_Beschriftung;
    // Where the data sheet paints the logo, in twips.
    std::int16_t Logo_Links = 0;
    std::int16_t Logo_Oben = 0;
    std::int16_t Logo_Breite = 0;
    std::int16_t Logo_Hoehe = 0;
    // The page of the overview printout being printed (from 1) and its page count.
    std::int16_t Druckseite = 0;
    std::int16_t Druckseitenanzahl = 0;
    // The printer's orientation (1 portrait, 2 landscape) when the print button was pressed.
    std::int16_t Druckausrichtung_alt = 0;
};

PrintState& printState();

// Back to the values of a program that has just started (tests).
void resetPrintState();

}  // namespace zelvik::print
