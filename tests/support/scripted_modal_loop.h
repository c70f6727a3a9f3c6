#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_manager.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvik::testing {

// Stands in for the user while a window is shown modally: runs `whileOpen`,
// which is expected to close the window.
class ScriptedModalLoop : public forms::ModalLoop {
public:
    ScriptedModalLoop() : previous_(forms::installModalLoop(this)) {}
    ~ScriptedModalLoop() override { forms::installModalLoop(previous_); }
    ScriptedModalLoop(const ScriptedModalLoop&) = delete;
    ScriptedModalLoop& operator=(const ScriptedModalLoop&) = delete;

    void runWhileShown(forms::Form& form) override {
        ++runs;
        if (whileOpen) whileOpen(form);
        EXPECT_FALSE(form.isLoaded() && form.visible()) << form.name().toStdString() << " stayed open";
    }
    void closed(forms::Form&) override {}

    std::function<void(forms::Form&)> whileOpen;
    int runs = 0;

private:
    forms::ModalLoop* previous_;
};

// Runs `open` (a user's action that shows a window of this type modally);
// `whileOpen` acts as the user, then `closeButton` closes the window unless the
// test closed it already. Returns how often a modal window was shown.
template <class FormType>
int withModalWindow(const std::function<void()>& open, const std::function<void(FormType&)>& whileOpen,
                    forms::CommandButton FormType::*closeButton) {
    ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& form) {
        auto& window = dynamic_cast<FormType&>(form);
        whileOpen(window);
        if (window.isLoaded()) (window.*closeButton).userClick();
    };
    open();
    return loop.runs;
}

}  // namespace zelvik::testing
