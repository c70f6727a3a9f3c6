#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::print {

// The footer of a printout: "Druckdatum: " or "Print Date: " by the print
// language, then today as day, month and four-digit year joined by the
// locale's date separator. Another language gives the date alone.
QString printDateText(std::int16_t sprache);

// Today as day, month and four-digit year joined by the locale's date separator.
QString printDate();

}  // namespace zelvik::print
