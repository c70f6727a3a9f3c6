#pragma once

#include <QImage>

namespace zelvik {

// The product logo of the Info window, 269 x 41 pixels: an overhead line
// between two towers.
QImage productLogo();

}  // namespace zelvik
