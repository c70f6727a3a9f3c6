/*
 * Turns a Look value into a complete appearance: alignment, font, text and background colour,
 * background style and border. Fonts and colours are named once, combined row by row in kLooks,
 * and lookSpec() uses the enumerator's value as the row index. The rows must therefore stand in
 * the order of the Look enumerators; the name before each row shows which one it serves.
 */
#include "main_window/form1_design.h"

#include <array>

namespace zelvik::form1_design {
namespace {

using forms::Alignment;
using forms::BackStyle;
using forms::BorderStyle;
using forms::FontSpec;

// The fonts are built at run time because they hold a QString. They must stay above kLooks, which
// copies them: objects in one file are initialised in the order of their definitions.
const FontSpec kBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const FontSpec kPlain{QStringLiteral("MS Sans Serif"), 8.25, false};
const FontSpec kLargeBold{QStringLiteral("MS Sans Serif"), 9.75, true};
const FontSpec kTitleFont{QStringLiteral("MS Sans Serif"), 12, true};
// The flags are bold, italic and underline, so true, false, true gives bold, upright and
// underlined.
const FontSpec kUnderlined{QStringLiteral("MS Sans Serif"), 8.25, true, false, true};
const FontSpec kSymbol{QStringLiteral("Symbol"), 11.25, true};
const FontSpec kChooserHeadingFont{QStringLiteral("Verdana"), 18, true};

// Values with the high bit set name a system colour and follow the user's colour scheme; the plain
// values below are fixed colours.
constexpr forms::Colour kText = 0x80000012;
constexpr forms::Colour kGrey = 0x808080;
constexpr forms::Colour kWhite = 0xFFFFFF;
constexpr forms::Colour kLightGrey = 0xC0C0C0;
// Blue is the high byte and red the low one: 0xFF0000 is pure blue, while pure red would be
// 0x0000FF.
constexpr forms::Colour kBlue = 0xFF0000;
constexpr forms::Colour kFace = 0x8000000F;
constexpr forms::Colour kWindowBack = 0x80000005;
constexpr forms::Colour kWindowText = 0x80000008;

// A new look needs its row at the enumerator's position and a larger array size. With too few rows
// the compiler would silently fill the end with default values; too many do not compile.
// Transparent rows still name a background colour, which shows only if the style becomes opaque.
const std::array<LookSpec, 25> kLooks = {{
    /* Caption */ {Alignment::Right, kBold, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Unit */ {Alignment::Left, kBold, kGrey, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Display */ {Alignment::Left, kBold, kWindowText, kWhite, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* GreyDisplay */ {Alignment::Left, kBold, kGrey, kWhite, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* HeaderCaption */ {Alignment::Right, kLargeBold, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* HeaderDisplay */
    {Alignment::Left, kLargeBold, kWindowText, kWhite, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* Title */ {Alignment::Left, kTitleFont, kText, kLightGrey, BackStyle::Opaque, BorderStyle::None},
    /* PlainCaption */ {Alignment::Right, kPlain, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* PlainUnit */ {Alignment::Left, kPlain, kGrey, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Heading */ {Alignment::Left, kUnderlined, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Omega */ {Alignment::Left, kSymbol, kGrey, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Text */ {Alignment::Left, kBold, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* CentredText */ {Alignment::Center, kBold, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* ChooserHeading */
    {Alignment::Center, kChooserHeadingFont, kGrey, kFace, BackStyle::Transparent, BorderStyle::None},
    /* ChooserListLabel */
    {Alignment::Right, kLargeBold, kText, kLightGrey, BackStyle::Opaque, BorderStyle::None},
    /* StatusLine */ {Alignment::Left, kBold, 0x404040, kFace, BackStyle::Transparent, BorderStyle::None},
    /* SearchCaption */ {Alignment::Right, kLargeBold, kText, kFace, BackStyle::Transparent, BorderStyle::None},
    /* Input */ {Alignment::Left, kBold, kWindowText, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* HeaderInput */
    {Alignment::Left, kLargeBold, kWindowText, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* GreyInput */ {Alignment::Left, kBold, kGrey, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* PlainGreyInput */
    {Alignment::Left, kPlain, kGrey, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* Criteria */ {Alignment::Left, kLargeBold, kBlue, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* CriteriaPage */ {Alignment::Left, kBold, kBlue, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
    /* Button */ {Alignment::Center, kBold, kText, kFace, BackStyle::Opaque, BorderStyle::None},
    /* ChooserList */
    {Alignment::Left, kLargeBold, kWindowText, kWindowBack, BackStyle::Opaque, BorderStyle::FixedSingle},
}};

}  // namespace

// at() checks the index, so a value past 24 throws std::out_of_range instead of reading beyond the
// table. The reference stays valid until the program ends, but other files must not ask for it
// while their own globals are being initialised, as the table may not be built yet.
const LookSpec& lookSpec(Look look) { return kLooks.at(static_cast<std::size_t>(look)); }

}  // namespace zelvik::form1_design
