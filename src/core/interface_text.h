#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvik::core {

// A text of the program in its two interface languages (UTF-8).
struct InterfaceText {
    const char* german;
    const char* english;
};

// The text for the interface language: 1 German, 2 English; none for any
// other value, which leaves what the text would label as it is.
std::optional<QString> inInterfaceLanguage(const InterfaceText& text);

// The text for the interface language; any other value than German gets English.
QString textInLanguage(const InterfaceText& text);

}  // namespace zelvik::core
