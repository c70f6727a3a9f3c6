#pragma once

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

}  // namespace zelvik::testing
