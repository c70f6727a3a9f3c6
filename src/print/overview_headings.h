#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The column headings of the overview pages, line by line in printing order.
namespace zelvik::print::overview {

enum class HeadingStyle {
    Bold,         // bold, italic left as the rows left it (off)
    BoldUpright,  // bold, italic switched off
    BoldItalic,   // bold and italic
    Unit,         // italic, not bold
};

struct HeadingLine {
    int x;  // the column's centre, or the left edge where `leftEdge`
    int y;  // the top of the line
    const char* german;   // nullptr: no text on this line in that language
    const char* english;
    HeadingStyle style;
    int captionEntry = 0;  // not 0: the printouts' caption of that entry, in both languages
    bool leftEdge = false;
};

// Columns 1 to 7, for both table kinds.
std::span<const HeadingLine> commonHeadings();
// Columns 8 to 11 for Tabellenart 1 and 2; empty for any other kind.
std::vector<HeadingLine> kindHeadings(std::int16_t tabellenart);

// The line's words in the print language; for another language the words
// that are the same in both (the units); nullptr where there are none.
const char* headingWords(const HeadingLine& line, std::int16_t sprache);

}  // namespace zelvik::print::overview
