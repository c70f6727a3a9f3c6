#pragma once

#include "platform/forms/colour.h"
#include "platform/forms/control.h"
#include "platform/forms/font_spec.h"
#include "platform/forms/label.h"

#include <span>

// The main window's design as data: every control with its container, place,
// design caption and look. Form1's constructor applies these tables, and the
// tests walk them.
namespace zelvik::form1_design {

// How a control looks: alignment, font, colours, border.
enum class Look {
    Caption,          // row caption: right-aligned, transparent
    Unit,             // row unit: grey, left-aligned
    Display,          // display label: white with a single border
    GreyDisplay,      // display label of the note and the current-rating block
    HeaderCaption,    // caption of a header row, 9.75 pt
    HeaderDisplay,    // display label of a header row, 9.75 pt
    Title,            // title labels of the data sheet and the search panel, 12 pt
    PlainCaption,     // caption of the current-rating block, plain 8.25 pt
    PlainUnit,        // unit of the current-rating block, plain 8.25 pt
    Heading,          // underlined heading of a column on the third page
    Omega,            // the middle piece of the unit nΩm, in the symbol face
    Text,             // plain left-aligned text
    CentredText,      // plain centred text
    ChooserHeading,   // heading of the table chooser
    ChooserListLabel, // label of the list of further tables
    StatusLine,       // status line beside the record counters
    SearchCaption,    // caption of a criteria box above the search tab control
    Input,            // input box
    HeaderInput,      // input box of a header row, 9.75 pt
    GreyInput,        // input box with grey text
    PlainGreyInput,   // input box of the rating block: grey, plain 8.25 pt
    Criteria,         // criteria box above the search tab control: blue, 9.75 pt
    CriteriaPage,     // criteria box on a search page: blue, 8.25 pt
    Button,           // command and option buttons, the lists and the tab controls
    ChooserList,      // the list of further tables, 9.75 pt
};

struct LookSpec {
    forms::Alignment alignment;
    forms::FontSpec font;
    forms::Colour foreColor;
    forms::Colour backColor;
    forms::BackStyle backStyle;
    forms::BorderStyle borderStyle;
};
const LookSpec& lookSpec(Look look);

// Where a control stands: the container's name (nullptr: the window) and,
// in a tab control, the page.
struct Place {
    const char* container;
    int page;
};
inline constexpr Place kWindow{nullptr, -1};
constexpr Place in(const char* container) { return {container, -1}; }
constexpr Place onPage(const char* tabControl, int page) { return {tabControl, page}; }

// A labelled control: label, text box, button, option button or list.
// For a text box the caption is its text; maxLength is the text boxes' limit.
struct ControlRow {
    const char* name;
    int index;
    Place place;
    int left;
    int top;
    int width;
    int height;
    Look look;
    const char* caption;
    int maxLength = 0;
};

struct ContainerRow {
    const char* name;
    Place place;
    int left;
    int top;
    int width;
    int height;
};

struct TabControlRow {
    const char* name;
    Place place;
    int left;
    int top;
    int width;
    int height;
    const char* pageCaptions[3];
};

struct LineRow {
    int index;  // of the array Line4
    Place place;
    int x1;
    int y1;
    int x2;
    int y2;
    forms::Colour colour;
};

struct ScrollBarRow {
    const char* name;
    Place place;
    int left;
    int top;
    int width;
    int height;
    int min;
    int max;
    int smallChange;
    int largeChange;
    int value;
};

struct MenuRow {
    int level;
    const char* name;
    const char* caption;
    bool enabled;
    int helpContextId;
};

// A control named with its index (kNoIndex outside an array), or the elements
// index to lastIndex of an array.
struct ControlRef {
    const char* name;
    int index = forms::kNoIndex;
    int lastIndex = forms::kNoIndex;
};

inline constexpr int kFormLeft = 0;
inline constexpr int kFormTop = 0;
inline constexpr int kFormWidth = 20490;
inline constexpr int kFormHeight = 11520;
inline constexpr forms::Colour kFormBackColor = 0xE0E0E0;
inline constexpr forms::Colour kPanelBackColor = 0x80000004;

// Containers in the order they are made (a container before what it holds).
std::span<const ContainerRow> containers();
std::span<const TabControlRow> tabControls();
std::span<const LineRow> lines();
std::span<const ScrollBarRow> scrollBars();

// The header and the data-sheet pages.
std::span<const ControlRow> dataSheetLabels();
std::span<const ControlRow> dataSheetInputBoxes();
std::span<const ControlRow> dataSheetLists();
std::span<const ControlRow> materialButtons();

// The table chooser, the record navigator and the button bar.
std::span<const ControlRow> chooserControls();
std::span<const ControlRow> navigatorLabels();
std::span<const ControlRow> buttonBar();

// The extended-search panel.
std::span<const ControlRow> searchLabels();
std::span<const ControlRow> searchBoxes();

// The menu tree in menu order; an item belongs to the nearest item above it one level up.
std::span<const MenuRow> menuTree();

// The design states that differ from shown and enabled.
std::span<const ControlRef> initiallyHidden();
std::span<const ControlRef> initiallyDisabled();

}  // namespace zelvik::form1_design
