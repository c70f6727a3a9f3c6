#pragma once

#include "platform/basic/numbered_error.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_action.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvik::forms_test {

// A small window with one control of each kind: a panel holding option
// buttons, a three-page tab control with a box on page 1, and a menu.
class TestForm : public forms::Form {
public:
    explicit TestForm(const QString& name = QStringLiteral("TestForm"));

    forms::PictureBox panel{*this, "Panel"};
    forms::TabControl tabs{*this, "Tabs", 3};
    forms::CommandButton button{*this, "Button"};
    forms::TextBox box{*this, "Box"};
    forms::TextBox pageBox{*this, "PageBox"};
    forms::ComboBox list{*this, "List"};
    forms::ScrollBar bar{*this, "Bar", forms::Orientation::Horizontal};
    forms::CheckBox check{*this, "Check"};
    forms::Label label{*this, "Caption"};
    forms::Line line{*this, "Rule"};
    forms::ControlArray<forms::OptionButton> option{*this, "Option"};
    forms::MenuItem file{*this, "mFile"};
    forms::MenuItem open{*this, "mOpen"};
    forms::MenuItem rule{*this, "mRule"};
    forms::MenuItem recent{*this, "mRecent"};
    forms::MenuItem first{*this, "mFirst"};
};

// The number of the numbered error the action raises, 0 when it raises none.
int errorNumberOf(const std::function<void()>& action);

// Whether a user action is refused.
bool refused(const std::function<void()>& action);

}  // namespace zelvik::forms_test
