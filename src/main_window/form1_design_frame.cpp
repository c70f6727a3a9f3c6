/*
 * Fixes the layout of the main window's panels, tab controls, lines and scroll bar in constant
 * tables and hands each table out as a read-only span. Rows name their parent as text, through
 * in() for a panel and onPage() for one page of a tab control, so those names must match the
 * control names exactly. The tables have static storage, so a span stays valid for the whole
 * program run.
 */
#include "main_window/form1_design.h"

namespace zelvik::form1_design {
namespace {

// Picture2 must fit inside Picture1: 208 + 15630 = 15838 stays below the width of 16000, and 200 +
// 10700 = 10900 below the height of 11520.
constexpr ContainerRow kContainers[] = {
    {"Picture3", kWindow, 240, 11200, 20000, 6100},
    {"Picture1", kWindow, 360, 10500, 16000, 11520},
    {"Picture2", in("Picture1"), 208, 200, 15630, 10700},
    {"Picture22", kWindow, 200, 240, 20000, 8000},
    {"Picture41", kWindow, 240, 9500, 20000, 650},
    {"Picture31", kWindow, 240, 8500, 20000, 800},
};

constexpr TabControlRow kTabControls[] = {
    {"SSTab1", in("Picture3"), 300, 1700, 19350, 4300,
     {"Mechanische Daten", "Elektrische u. sonstige Daten", "Seilaufbau"}},
    {"SSTab3", in("Picture22"), 300, 1400, 19350, 6195, {"Leiter-Daten 1", "Leiter-Daten 2", "Leiter-Daten 3"}},
};

constexpr forms::Colour kFrameLine = 0x80000008;

// Line4 frames the record counters (0 to 7), etches the page ends and the
// column divisions of the data sheet, and divides the search panel's third page.
constexpr LineRow kLines[] = {
    {0, in("Picture31"), 300, 660, 19625, 660, kFrameLine},
    {1, in("Picture31"), 300, 420, 300, 660, kFrameLine},
    {2, in("Picture31"), 530, 420, 530, 660, kFrameLine},
    {3, in("Picture31"), 1680, 420, 1680, 660, kFrameLine},
    {4, in("Picture31"), 2640, 420, 2640, 660, kFrameLine},
    {5, in("Picture31"), 4080, 420, 4080, 660, kFrameLine},
    {6, in("Picture31"), 19400, 420, 19400, 660, kFrameLine},
    {7, in("Picture31"), 19615, 420, 19615, 660, kFrameLine},
    {8, onPage("SSTab3", 2), 8150, 600, 8150, 4600, 0xFFFFFF},
    {9, onPage("SSTab3", 2), 8110, 600, 8110, 4600, 0x808080},
    {11, onPage("SSTab1", 2), 5230, 400, 5230, 4200, 0x808080},
    {12, onPage("SSTab3", 1), 300, 5050, 19000, 5050, 0x808080},
    {13, onPage("SSTab3", 1), 300, 5070, 19000, 5070, 0xFFFFFF},
    {14, onPage("SSTab3", 0), 300, 5070, 19000, 5070, 0xFFFFFF},
    {15, onPage("SSTab3", 0), 300, 5050, 19000, 5050, 0x404040},
};

constexpr ScrollBarRow kScrollBars[] = {
    {"HScroll1", in("Picture31"), 300, 120, 19335, 315, 1, 100, 1, 10, 1},
};

}  // namespace

// The arrays are private to this file, so callers reach them through these functions; a span takes
// its length from the array, and a new row needs no count changed.
std::span<const ContainerRow> containers() { return kContainers; }
std::span<const TabControlRow> tabControls() { return kTabControls; }
std::span<const LineRow> lines() { return kLines; }
std::span<const ScrollBarRow> scrollBars() { return kScrollBars; }

}  // namespace zelvik::form1_design
