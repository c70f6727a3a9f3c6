#pragma once

#include "scripted_dialogs.h"

#include "platform/forms/form_manager.h"

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>

namespace form_driver {

// Reads commands from a stream, one a line, and acts on the program's windows
// as a user would. While a modal window is open the next commands act on it;
// the code after its modal show runs when it is closed.
class ScriptDriver : public zelvik::forms::ModalLoop {
public:
    ScriptDriver(QTextStream& input, QTextStream& output);
    ~ScriptDriver() override;

    // Runs the script to its end; the process's exit code.
    int run();

    using Command = std::function<void(const QStringList& arguments)>;
    // Adds a command (a later feature's, e.g. one that sets program state);
    // a line with another number of arguments is reported as an error.
    void addCommand(const QString& word, int argumentCount, Command command);
    // The same for a command that takes from `fewest` to `most` arguments.
    void addCommand(const QString& word, int fewest, int most, Command command);

    // Writes a line of output, as a command's answer.
    void report(const QString& line) { print(line); }

    void runWhileShown(zelvik::forms::Form& form) override;
    void closed(zelvik::forms::Form&) override {}

    // One line of the driver's output.
    void print(const QString& line);

private:

    // Runs the next line; false at the end of the script.
    bool step();
    void execute(const QString& line);

    void start(const QStringList& arguments);
    void click(const QStringList& arguments);
    void menu(const QStringList& arguments);
    void scroll(const QStringList& arguments);
    void select(const QStringList& arguments);
    void tab(const QStringList& arguments);
    void type(const QStringList& arguments);
    void key(const QStringList& arguments);
    void answer(const QStringList& arguments);
    void file(const QStringList& arguments);
    void dump(const QStringList& arguments);
    void boxes(const QStringList& arguments);
    void files(const QStringList& arguments);
    void close(const QStringList& arguments);
    void focus(const QStringList& arguments);
    void shot(const QStringList& arguments);
    void picture(const QStringList& arguments);
    void quit(const QStringList& arguments);

    QTextStream& input_;
    QTextStream& output_;
    ScriptedMessageBoxes messageBoxes_;
    ScriptedFileDialogs fileDialogs_;
    struct Accepted {
        int fewest;
        int most;
        Command command;
    };
    std::map<QString, Accepted> commands_;  // word -> its arguments and what it does
    bool noWindowLeft_ = false;
    zelvik::dialogs::MessageBoxPresenter* previousBoxes_ = nullptr;
    zelvik::dialogs::FileDialogPresenter* previousFiles_ = nullptr;
    zelvik::forms::ModalLoop* previousLoop_ = nullptr;
    std::function<void()> previousProgramEnd_;
    std::function<void()> previousLastForm_;
};

}  // namespace form_driver
