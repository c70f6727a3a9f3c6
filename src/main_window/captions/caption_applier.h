#pragma once

#include "main_window/captions/caption_setting.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zelvik {
class Form1;
namespace forms {
class ComboBox;
}
}  // namespace zelvik

namespace zelvik::captions {

// German for 1, English for 2; no language for any other value.
std::optional<Language> interfaceLanguage(std::int16_t sprache);

// Sets every property of the table that the language's step sets. A control
// the window lacks raises error 340 and ends the run there.
void applySettings(Form1& form, std::span<const CaptionSetting> settings, Language language);

// Rebuilds a list with index = code and selects the code when the list has it,
// which runs the list's Click as a user's choice would.
void rebuildList(forms::ComboBox& list, std::span<const ListEntry> entries, Language language,
                 std::int16_t code);

// Moves the material rows to their places for the table kind; any kind but
// 1 and 2 leaves them where they are.
void placeMaterialRows(Form1& form, std::int16_t tableKind);

}  // namespace zelvik::captions
