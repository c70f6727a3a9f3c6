#pragma once

#include <cstdint>
#include <span>

// What the data sheet draws whatever the record: boxes, ruling, labels and
// units, in twips, for conductor tables and for busbar tables.
namespace zelvik::print::sheet {

inline constexpr int kLeftEdge = 800;
inline constexpr int kRightEdge = 10800;

struct Box {
    int x1;
    int y1;
    int x2;
    int y2;
};

struct VerticalLine {
    int x;
    int y1;
    int y2;
};

// A caption entry at its left edge x, centred on the line y; with or
// without a colon behind it.
struct Label {
    int y;
    int x;
    int entry;
    bool colon = true;
};

struct Unit {
    int y;
    int x;
    const char* text;
};

// A framed part of the sheet: its box, its ruling (horizontal lines run from
// edge to edge), its heading entry (0: none) and its labels and units.
struct Block {
    Box box;
    std::span<const VerticalLine> verticals;
    std::span<const int> horizontals;
    int headingEntry;
    int headingY;
    std::span<const Label> labels;
    std::span<const Unit> units;
};

inline constexpr Box kHeaderBox{800, 600, 10800, 1600};
inline constexpr Box kTitleBox{800, 1800, 10800, 2400};
inline constexpr int kTitleCentreX = 5700;
inline constexpr int kTitleCentreY = 2100;

// The address lines at x 7000, centred on these lines.
inline constexpr int kAddressX = 7000;
inline constexpr int kAddressY[] = {900, 1150, 1400};

// The logo's rectangle: left, top, width, height.
inline constexpr int kLogo[] = {1400, 650, 5050, 915};

inline constexpr int kPrintDateX = 800;
inline constexpr int kPrintDateTop = 14100;

// The identification box, the same for both kinds.
const Block& identification();

// The three blocks of a table kind (1 conductor, 2 busbar); none for another kind.
std::span<const Block> blocks(std::int16_t tabellenart);

}  // namespace zelvik::print::sheet
