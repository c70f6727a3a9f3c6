#pragma once

#include "main_window/captions/caption_setting.h"

#include <span>

// The language-dependent texts of the main window, as tables that
// Form1::ml_UpdateControls applies and the tests walk.
namespace zelvik::captions {

// Menus, button bar, navigator, header and search panel: the same for both table kinds.
std::span<const CaptionSetting> commonCaptions();

// Entries of the conductor-type list Combo3 and the shape list Combo2, index = code.
std::span<const ListEntry> conductorTypeEntries();
std::span<const ListEntry> conductorShapeEntries();

// Chooser texts, page captions and data-sheet rows, per table kind.
std::span<const CaptionSetting> conductorTableCaptions();
std::span<const CaptionSetting> busbarTableCaptions();

// Places of the five material rows on the third page.
std::span<const MaterialRowTop> materialRowTops();

}  // namespace zelvik::captions
