#pragma once

#include <QImage>

namespace zelvik::app {

// The flags of the language dialog, drawn in their design sizes.
QImage britishFlag();  // 75 x 42 pixels
QImage germanFlag();   // 75 x 45 pixels

}  // namespace zelvik::app
