#pragma once

#include <cstdint>

namespace zelvik::captions {

// The interface languages the main window speaks.
enum class Language : std::uint8_t { German, English };

// Marks a control that is not an element of a control array.
inline constexpr int kNoIndex = -1;

enum class Action : std::uint8_t { SetCaption, SetPageCaption, Show, Hide };

// One property assignment of a relabelling step. Texts are UTF-8; a null text
// means that language's step leaves the property alone.
struct CaptionSetting {
    Action action;
    const char* control;  // name on the main window
    int index;            // array index, the page for a page caption, else kNoIndex
    const char* german;
    const char* english;

    constexpr const char* textIn(Language language) const {
        return language == Language::German ? german : english;
    }
};

constexpr CaptionSetting text(const char* control, int index, const char* german,
                              const char* english) {
    return {Action::SetCaption, control, index, german, english};
}
constexpr CaptionSetting text(const char* control, const char* german, const char* english) {
    return text(control, kNoIndex, german, english);
}
// A page caption of the data sheet's tab control.
constexpr CaptionSetting page(int page, const char* german, const char* english) {
    return {Action::SetPageCaption, "SSTab3", page, german, english};
}
constexpr CaptionSetting shown(const char* control, int index = kNoIndex) {
    return {Action::Show, control, index, nullptr, nullptr};
}
constexpr CaptionSetting hidden(const char* control, int index = kNoIndex) {
    return {Action::Hide, control, index, nullptr, nullptr};
}

// One entry of the conductor-type or shape list; its position is its code.
struct ListEntry {
    const char* german;
    const char* english;

    constexpr const char* textIn(Language language) const {
        return language == Language::German ? german : english;
    }
};

// The Top (twips) of one control of the material rows, by table kind.
struct MaterialRowTop {
    const char* control;
    int index;
    int conductorTop;
    int busbarTop;
};

}  // namespace zelvik::captions
