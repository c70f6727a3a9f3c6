#pragma once

#include <cmath>

namespace zelvik::forms {

// Every position and size of the layer is in twips; the screen has 15 per pixel.
inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace zelvik::forms
