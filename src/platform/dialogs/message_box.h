#pragma once

#include <QString>

#include <optional>

namespace zelvik::dialogs {

// Style bits and answers of a message box, as the program's code writes them.
namespace box {
inline constexpr int Ok = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int SecondButtonDefault = 256;

inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;
}  // namespace box

// One box as asked for: the prompt byte-exact (CR LF and LF CR as given), the
// style bits, and the title shown (the application title when none was given).
struct MessageBoxRequest {
    QString prompt;
    int style = box::Ok;
    QString title;
};

// Whatever answers boxes: the Qt implementation in the program, a script in tests.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    virtual int present(const MessageBoxRequest& request) = 0;
};

// Shows a box through the installed presenter and returns its answer (1, 6 or 7).
int MsgBox(const QString& prompt, int style = box::Ok, const std::optional<QString>& title = std::nullopt);

// Installs a presenter (not owned) and returns the one it replaces; nullptr
// restores the Qt implementation.
MessageBoxPresenter* installMessageBoxPresenter(MessageBoxPresenter* presenter);

// The title a box without a title of its own carries.
inline const QString applicationTitle = QStringLiteral("Zelvik V.6.1");

}  // namespace zelvik::dialogs
