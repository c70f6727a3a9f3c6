#pragma once

#include "platform/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zelvik::testing {

// Answers the file dialogs in order (nothing: the user cancels) and keeps what
// each asked for; a dialog with no answer left fails the running test.
class FileDialogAnswers : public dialogs::FileDialogPresenter {
public:
    FileDialogAnswers() : previous_(dialogs::installFileDialogPresenter(this)) {}
    ~FileDialogAnswers() override { dialogs::installFileDialogPresenter(previous_); }
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    std::optional<QString> present(const dialogs::FileDialogRequest& request) override {
        requests.push_back(request);
        if (onShow) onShow();
        if (answers.empty()) {
            ADD_FAILURE() << "a file dialog nobody expected";
            return std::nullopt;
        }
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<QString>> answers;
    std::vector<dialogs::FileDialogRequest> requests;
    std::function<void()> onShow;

private:
    dialogs::FileDialogPresenter* previous_;
};

}  // namespace zelvik::testing
