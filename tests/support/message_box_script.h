#pragma once

#include "platform/dialogs/message_box.h"
#include "support/qstring_printer.h"

#include <deque>
#include <functional>
#include <vector>

namespace zelvik::testing {

// A message box a test expects, in full, and the answer the "user" gives.
struct ExpectedBox {
    QString prompt;
    int style = dialogs::box::Ok;
    QString title = dialogs::applicationTitle;
    int answer = dialogs::box::AnswerOk;
    // Runs once the box is shown, before it is answered: a test lets go of
    // what it held until the user saw the box.
    std::function<void()> whenShown = {};
};

// Answers message boxes from a list of expected ones, in order. A box that
// differs from the next expected one, or that nobody expected, fails the
// running test and prints the box. Constructing a script installs it; its
// end puts the previous presenter back and fails for boxes never shown.
class MessageBoxScript : public dialogs::MessageBoxPresenter {
public:
    MessageBoxScript();
    ~MessageBoxScript() override;
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    MessageBoxScript& expect(ExpectedBox box);
    MessageBoxScript& expect(const QString& prompt, int style, const QString& title, int answer);

    int present(const dialogs::MessageBoxRequest& request) override;

    const std::vector<dialogs::MessageBoxRequest>& shown() const { return shown_; }
    bool allShown() const { return expected_.empty(); }

private:
    std::deque<ExpectedBox> expected_;
    std::vector<dialogs::MessageBoxRequest> shown_;
    dialogs::MessageBoxPresenter* previous_;
};

// The box as text for failure messages.
std::string describe(const dialogs::MessageBoxRequest& request);

}  // namespace zelvik::testing
