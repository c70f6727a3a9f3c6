#pragma once

namespace zelvik {
class Form1;
}

namespace zelvik::app {

// The settings whose menu items show their value by a check mark.
enum class MarkedOption { Search, Logo, PrintLanguage, Preview, FullScreen, InterfaceLanguage };

// Checks the item that stands for `value` and clears the others of its
// group; a value no item stands for changes no mark.
void markOption(Form1& form, MarkedOption option, int value);

}  // namespace zelvik::app
