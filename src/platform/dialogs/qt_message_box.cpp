#include "platform/dialogs/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace zelvik::dialogs {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

constexpr int AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5;

// The buttons of the style's low bits, in the order they stand in the box.
std::vector<ButtonChoice> buttonsOf(int style) {
    switch (style & 7) {
    case 1: return {{QMessageBox::Ok, box::AnswerOk}, {QMessageBox::Cancel, AnswerCancel}};
    case 2: return {{QMessageBox::Abort, AnswerAbort}, {QMessageBox::Retry, AnswerRetry}, {QMessageBox::Ignore, AnswerIgnore}};
    case 3: return {{QMessageBox::Yes, box::AnswerYes}, {QMessageBox::No, box::AnswerNo}, {QMessageBox::Cancel, AnswerCancel}};
    case 4: return {{QMessageBox::Yes, box::AnswerYes}, {QMessageBox::No, box::AnswerNo}};
    case 5: return {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}};
    default: return {{QMessageBox::Ok, box::AnswerOk}};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case box::Critical: return QMessageBox::Critical;
    case box::Question: return QMessageBox::Question;
    case box::Exclamation: return QMessageBox::Warning;
    case box::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

std::size_t defaultButtonIndex(int style) { return std::size_t((style & 0x300) >> 8); }

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

QString displayText(const QString& prompt) {
    QString text;
    text.reserve(prompt.size());
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        const QChar c = prompt[i];
        if (!isLineBreak(c)) {
            text += c;
            continue;
        }
        text += QLatin1Char('\n');
        if (i + 1 < prompt.size() && isLineBreak(prompt[i + 1]) && prompt[i + 1] != c) ++i;
    }
    return text;
}

int showQtMessageBox(const MessageBoxRequest& request) {
    QMessageBox messageBox(iconOf(request.style), request.title, displayText(request.prompt),
                           QMessageBox::NoButton, QApplication::activeWindow());
    const auto choices = buttonsOf(request.style);
    for (const auto& choice : choices) messageBox.addButton(choice.button);
    const std::size_t defaultIndex = defaultButtonIndex(request.style);
    messageBox.setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
    messageBox.exec();

    const auto clicked = messageBox.standardButton(messageBox.clickedButton());
    for (const auto& choice : choices) {
        if (choice.button == clicked) return choice.answer;
    }
    // Closed without a button: the box's escape answer, No for a Yes/No question.
    return (request.style & 7) == box::YesNo ? box::AnswerNo : choices.back().answer;
}

}  // namespace zelvik::dialogs
