#include "scripted_dialogs.h"

#include "platform/forms/form_dump.h"

namespace form_driver {
namespace {

QString boxLine(const zelvik::dialogs::MessageBoxRequest& request, int answer) {
    return QStringLiteral("BOX style=%1 title=%2 text=%3 answer=%4")
        .arg(request.style)
        .arg(zelvik::forms::quotedForDump(request.title), zelvik::forms::quotedForDump(request.prompt))
        .arg(answer);
}

}  // namespace

int defaultAnswer(int style) {
    // Answers of the buttons of each button set, in the order they stand.
    static const std::vector<std::vector<int>> kButtons = {
        {1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2},
    };
    const auto set = static_cast<std::size_t>(style & 7);
    if (set >= kButtons.size())
        return 1;
    const auto& buttons = kButtons[set];
    const auto position = static_cast<std::size_t>((style >> 8) & 3);
    return buttons[std::min(position, buttons.size() - 1)];
}

int ScriptedMessageBoxes::present(const zelvik::dialogs::MessageBoxRequest& request) {
    int answer = 0;
    if (answers_.empty()) {
        answer = defaultAnswer(request.style);
        report_(QStringLiteral("DEFAULT ") + boxLine(request, answer));
    } else {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown_ << boxLine(request, answer);
    return answer;
}

QStringList ScriptedMessageBoxes::takeShown() { return std::exchange(shown_, {}); }

std::optional<QString> ScriptedFileDialogs::present(const zelvik::dialogs::FileDialogRequest& request) {
    const std::optional<QString> chosen = answer(request);
    shown_ << QStringLiteral("FILE %1 title=%2 filter=%3 folder=%4 name=%5 answer=%6")
                  .arg(request.save ? QStringLiteral("save") : QStringLiteral("open"),
                       zelvik::forms::quotedForDump(request.title), zelvik::forms::quotedForDump(request.filter),
                       zelvik::forms::quotedForDump(request.initialFolder),
                       zelvik::forms::quotedForDump(request.fileName),
                       chosen ? zelvik::forms::quotedForDump(*chosen) : QStringLiteral("cancel"));
    return chosen;
}

QStringList ScriptedFileDialogs::takeShown() { return std::exchange(shown_, {}); }

std::optional<QString> ScriptedFileDialogs::answer(const zelvik::dialogs::FileDialogRequest& request) {
    if (answers_.empty()) {
        report_(QStringLiteral("DEFAULT FILE %1 title=%2 answer=cancel")
                    .arg(request.save ? QStringLiteral("save") : QStringLiteral("open"),
                         zelvik::forms::quotedForDump(request.title)));
        return std::nullopt;
    }
    const Answer queued = answers_.front();
    answers_.pop_front();
    if (queued.cancel)
        return std::nullopt;
    return queued.path;
}

}  // namespace form_driver
