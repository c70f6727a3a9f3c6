#pragma once

#include <cstdint>

// The key codes that KeyPress and the windows' own keys speak of.
namespace zelvik::forms::keycode {

inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;
inline constexpr std::int16_t Escape = 27;
inline constexpr std::int16_t Space = 32;

}  // namespace zelvik::forms::keycode
