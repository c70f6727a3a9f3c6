#pragma once

#include "platform/forms/form_manager.h"

namespace zelvik::testing {

// Installed for every test: a window shown modally that no test scripted
// fails the running test with its name and is unloaded, so that the test
// goes on instead of waiting for a user who is not there.
class UnexpectedModalWindow : public forms::ModalLoop {
public:
    UnexpectedModalWindow() : previous_(forms::installModalLoop(this)) {}
    ~UnexpectedModalWindow() override { forms::installModalLoop(previous_); }
    UnexpectedModalWindow(const UnexpectedModalWindow&) = delete;
    UnexpectedModalWindow& operator=(const UnexpectedModalWindow&) = delete;

    void runWhileShown(forms::Form& form) override;
    void closed(forms::Form&) override {}

private:
    forms::ModalLoop* previous_;
};

}  // namespace zelvik::testing
