#pragma once

#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace form_driver {

// Answers message boxes from a queue; a box with no queued answer gets its
// default button and is reported at once. Every box is kept for `boxes`.
class ScriptedMessageBoxes : public zelvik::dialogs::MessageBoxPresenter {
public:
    explicit ScriptedMessageBoxes(std::function<void(const QString&)> report) : report_(std::move(report)) {}

    int present(const zelvik::dialogs::MessageBoxRequest& request) override;
    void queueAnswer(int answer) { answers_.push_back(answer); }
    // The lines of the boxes shown since the last call.
    QStringList takeShown();

private:
    std::function<void(const QString&)> report_;
    std::deque<int> answers_;
    QStringList shown_;
};

// The answer of a box's default button by its style.
int defaultAnswer(int style);

// Answers file dialogs from a queue: a path or a cancel; a dialog with no
// queued answer is cancelled and reported. Every dialog is kept for `files`.
class ScriptedFileDialogs : public zelvik::dialogs::FileDialogPresenter {
public:
    explicit ScriptedFileDialogs(std::function<void(const QString&)> report) : report_(std::move(report)) {}

    std::optional<QString> present(const zelvik::dialogs::FileDialogRequest& request) override;
    void queueAnswer(const QString& path) { answers_.push_back({false, path}); }
    void queueCancel() { answers_.push_back({true, QString()}); }
    // The lines of the dialogs shown since the last call.
    QStringList takeShown();

private:
    struct Answer {
        bool cancel;
        QString path;
    };
    std::optional<QString> answer(const zelvik::dialogs::FileDialogRequest& request);

    std::function<void(const QString&)> report_;
    std::deque<Answer> answers_;
    QStringList shown_;
};

}  // namespace form_driver
