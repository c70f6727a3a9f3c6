#include "print/overview_headings.h"

#include <cstring>
#include <iterator>

namespace zelvik::print::overview {

namespace {

using enum HeadingStyle;

constexpr HeadingLine kCommon[] = {
    {450, 1600, " Nr.", " No.", Bold, 0, true},
    {2100, 1600, nullptr, nullptr, Bold, 2},
    {4700, 1600, nullptr, nullptr, Bold, 3},
    {7200, 1600, nullptr, nullptr, Bold, 4},
    {8900, 1600, "gültig", "valid", Bold},
    {8900, 1800, "ab", "since", Bold},
    {8900, 2400, "Jahr / Monat", "year / month", Unit},
    {9900, 1600, "Quer-", "conductor", BoldItalic},
    {9900, 1800, "schnitts-", "cross", BoldItalic},
    {9900, 2000, "fläche", "section", BoldItalic},
    {9900, 2400, "mm^2", "mm^2", Unit},
    {10900, 1600, "Seil-", "conductor", BoldUpright},
    {10900, 1800, "durch-", "dia-", BoldUpright},
    {10900, 2000, "messer", "meter", BoldUpright},
    {10900, 2400, "mm", "mm", Unit},
};

// Columns 8 to 10 by table kind; column 11 is the same for both.
constexpr HeadingLine kConductor[] = {
    {11900, 1600, "Seil-", "weight", BoldUpright},
    {11900, 1800, "gewicht", nullptr, BoldUpright},
    {11900, 2400, "kg/km", "kg/km", Unit},
    {12900, 1770, "Wider-", "DC-", BoldUpright},
    {12900, 1940, "stand", "resistance", BoldUpright},
    {12900, 2110, "bei 20°C", "at 20°C", BoldUpright},
    {12900, 2600, "Ohm/km", "Ohm/km", Unit},
    {13900, 1770, "Dauer-", "max.", BoldUpright},
    {13900, 1940, "strom-", "continious", BoldUpright},
    {13900, 2110, "belast-", "current", BoldUpright},
    {13900, 2280, "barkeit", "load", BoldUpright},
    {13900, 2600, "A", "A", Unit},
};

constexpr HeadingLine kBusbar[] = {
    {11900, 1600, "Wand-", "pipe", BoldUpright},
    {11900, 1800, "stärke", "thickness\"", BoldUpright},
    {11900, 2400, "mm", "mm", Unit},
    {12900, 1600, "Seil-", "weight", BoldUpright},
    {12900, 1800, "gewicht", nullptr, BoldUpright},
    {12900, 2400, "kg/km", "kg/km", Unit},
    {13900, 1800, "Dauer-", "max.", BoldUpright},
    {13900, 2000, "strom-", "continious", BoldUpright},
    {13900, 2200, "belast-", "current", BoldUpright},
    {13900, 2400, "barkeit", "load", BoldUpright},
    {13900, 2600, "A", "A", Unit},
};

constexpr HeadingLine kTemperature[] = {
    {14900, 1770, "bei", "at.", BoldUpright},
    {14900, 1940, "Leiter-", "conductor", BoldUpright},
    {14900, 2110, "Temp.", "temp.", BoldUpright},
    {14900, 2600, "°C", "°C", Unit},
};

}  // namespace

std::span<const HeadingLine> commonHeadings() { return kCommon; }

std::vector<HeadingLine> kindHeadings(std::int16_t tabellenart) {
    std::vector<HeadingLine> lines;
    if (tabellenart == 1)
        lines.assign(std::begin(kConductor), std::end(kConductor));
    else if (tabellenart == 2)
        lines.assign(std::begin(kBusbar), std::end(kBusbar));
    else
        return lines;
    lines.insert(lines.end(), std::begin(kTemperature), std::end(kTemperature));
    return lines;
}

const char* headingWords(const HeadingLine& line, std::int16_t sprache) {
    if (sprache == 1) return line.german;
    if (sprache == 2) return line.english;
    const bool same = line.german != nullptr && line.english != nullptr && std::strcmp(line.german, line.english) == 0;
    return same ? line.german : nullptr;
}

}  // namespace zelvik::print::overview
