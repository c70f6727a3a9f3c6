#include "platform/forms/form.h"

#include "platform/forms/command_button.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/tab_control.h"

namespace zelvik::forms {
namespace {

void pressIfReachable(Control& control) {
    if (!control.reachable())
        return;
    if (auto* button = dynamic_cast<CommandButton*>(&control))
        button->userPress();
    else if (auto* item = dynamic_cast<MenuItem*>(&control))
        item->userChoose();
}

}  // namespace

TabControl* Form::tabControlForPageKeys() const {
    for (Control* level = activeControl_; level != nullptr; level = level->container()) {
        if (auto* tabs = dynamic_cast<TabControl*>(level); tabs != nullptr && userCanFocus(*tabs))
            return tabs;
    }
    for (Control* control : tabOrder()) {
        if (auto* tabs = dynamic_cast<TabControl*>(control); tabs != nullptr && userCanFocus(*tabs))
            return tabs;
    }
    return nullptr;
}

void Form::userPageKey(bool backward) {
    if (TabControl* tabs = tabControlForPageKeys())
        tabs->userStepTab(backward, true);
}

bool Form::userDialogKey(std::int16_t keyAscii) {
    if (keyAscii == keycode::Enter && defaultButton_ != nullptr) {
        pressIfReachable(*defaultButton_);
        return true;
    }
    if (keyAscii != keycode::Escape)
        return false;
    if (cancelControl_ != nullptr) {
        pressIfReachable(*cancelControl_);
        return true;
    }
    if (!escapeCloses_)
        return false;
    userClose();
    return true;
}

}  // namespace zelvik::forms
