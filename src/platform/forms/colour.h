#pragma once

#include <QColor>

#include <cstdint>

namespace zelvik::forms {

// Colours as the program writes them: &HBBGGRR, or &H8000000n for the system
// colour n of the platform the program was designed for.
using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour ScrollBars = 0x80000000;
inline constexpr Colour Menu = 0x80000004;
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour WindowText = 0x80000008;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour ButtonShadow = 0x80000010;
inline constexpr Colour GrayText = 0x80000011;
inline constexpr Colour ButtonText = 0x80000012;
}  // namespace colour

QColor toQColor(Colour colour);

}  // namespace zelvik::forms
