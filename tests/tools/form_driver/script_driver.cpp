#include "script_driver.h"

#include "command_line.h"

#include "app/program_main.h"
#include "app/program_reset.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_dump.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_action.h"
#include "platform/system/program_end.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace form_driver {
namespace {

using namespace zelvik;

// Unwinds every open modal show when the script ends.
struct ScriptEnded {};

// A command the driver cannot carry out; reported as an ERROR line.
class CommandFailed : public std::runtime_error {
public:
    explicit CommandFailed(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

int toNumber(const QString& word) {
    bool ok = false;
    const int number = word.toInt(&ok);
    if (!ok)
        throw CommandFailed(QStringLiteral("not a number: %1").arg(word));
    return number;
}

forms::Form& loadedForm(const QString& name) {
    forms::Form* form = forms::findLoadedForm(name);
    if (form == nullptr)
        throw CommandFailed(QStringLiteral("%1 is not loaded").arg(name));
    return *form;
}

forms::Control& targetControl(const QString& word) {
    const std::optional<Target> target = parseTarget(word);
    if (!target)
        throw CommandFailed(QStringLiteral("not a control: %1").arg(word));
    forms::Form& form = loadedForm(target->form);
    forms::Control* control = form.findControl(target->control, target->index);
    if (control == nullptr)
        throw CommandFailed(QStringLiteral("%1 has no control %2").arg(target->form, word.section(QLatin1Char('.'), 1)));
    return *control;
}

template <class ControlType>
ControlType& targetAs(const QString& word, const char* what) {
    auto* control = dynamic_cast<ControlType*>(&targetControl(word));
    if (control == nullptr)
        throw CommandFailed(QStringLiteral("%1 is no %2").arg(word, QLatin1String(what)));
    return *control;
}


// A key on a scroll bar by its key code: Page Up 33, Page Down 34, End 35,
// Home 36, Left 37, Up 38, Right 39, Down 40.
forms::ScrollMove scrollMoveOf(int keyCode) {
    switch (keyCode) {
    case 33: return forms::ScrollMove::LargeTowardsMin;
    case 34: return forms::ScrollMove::LargeTowardsMax;
    case 35: return forms::ScrollMove::ToMax;
    case 36: return forms::ScrollMove::ToMin;
    case 37:
    case 38: return forms::ScrollMove::SmallTowardsMin;
    case 39:
    case 40: return forms::ScrollMove::SmallTowardsMax;
    default: throw CommandFailed(QStringLiteral("a scroll bar takes the key codes 33 to 40"));
    }
}

// FORM alone: the control that has the focus there, as a key press reaches it.
forms::Control& keyTarget(const QString& word) {
    if (parseTarget(word)) return targetControl(word);
    forms::Control* focused = loadedForm(word).activeControl();
    if (focused == nullptr)
        throw CommandFailed(QStringLiteral("no control of %1 has the focus").arg(word));
    return *focused;
}

// Enter and Escape on a control without keys of its own are its window's; a
// scroll bar moves on its keys; a key that nothing takes is refused.
void keyOnOtherControl(forms::Control& control, std::int16_t code, const QString& word) {
    if ((code == forms::keycode::Enter || code == forms::keycode::Escape) && control.userWindowKey(code))
        return;
    if (auto* bar = dynamic_cast<forms::ScrollBar*>(&control))
        bar->userMove(scrollMoveOf(code));
    else
        throw CommandFailed(QStringLiteral("%1 takes no keys").arg(word));
}

}  // namespace

ScriptDriver::ScriptDriver(QTextStream& input, QTextStream& output)
    : input_(input),
      output_(output),
      messageBoxes_([this](const QString& line) { print(line); }),
      fileDialogs_([this](const QString& line) { print(line); }) {
    previousBoxes_ = dialogs::installMessageBoxPresenter(&messageBoxes_);
    previousFiles_ = dialogs::installFileDialogPresenter(&fileDialogs_);
    previousLoop_ = forms::installModalLoop(this);
    previousProgramEnd_ = setProgramEndHandler([] { throw ProgramEnded{}; });
    previousLastForm_ = forms::setLastFormUnloadedHandler([this] { noWindowLeft_ = true; });

    const auto add = [this](const char* word, int arguments, void (ScriptDriver::*command)(const QStringList&)) {
        commands_[QLatin1String(word)] = {arguments, arguments,
                                          [this, command](const QStringList& args) { (this->*command)(args); }};
    };
    add("start", 0, &ScriptDriver::start);
    add("click", 1, &ScriptDriver::click);
    add("menu", 1, &ScriptDriver::menu);
    add("scroll", 2, &ScriptDriver::scroll);
    add("select", 2, &ScriptDriver::select);
    add("tab", 2, &ScriptDriver::tab);
    add("type", 2, &ScriptDriver::type);
    add("key", 2, &ScriptDriver::key);
    add("answer", 1, &ScriptDriver::answer);
    add("file", 1, &ScriptDriver::file);
    add("dump", 1, &ScriptDriver::dump);
    add("boxes", 0, &ScriptDriver::boxes);
    add("files", 0, &ScriptDriver::files);
    add("close", 1, &ScriptDriver::close);
    add("focus", 1, &ScriptDriver::focus);
    add("shot", 2, &ScriptDriver::shot);
    add("picture", 2, &ScriptDriver::picture);
    add("quit", 0, &ScriptDriver::quit);
}

ScriptDriver::~ScriptDriver() {
    forms::setLastFormUnloadedHandler(previousLastForm_);
    forms::installModalLoop(previousLoop_);
    dialogs::installFileDialogPresenter(previousFiles_);
    dialogs::installMessageBoxPresenter(previousBoxes_);
    setProgramEndHandler(previousProgramEnd_);
}

void ScriptDriver::addCommand(const QString& word, int argumentCount, Command command) {
    addCommand(word, argumentCount, argumentCount, std::move(command));
}

void ScriptDriver::addCommand(const QString& word, int fewest, int most, Command command) {
    commands_[word] = {fewest, most, std::move(command)};
}

int ScriptDriver::run() {
    try {
        while (step()) {
            // A program whose last window is unloaded has ended.
            if (noWindowLeft_ && forms::loadedForms().empty())
                throw ProgramEnded{};
        }
    } catch (const ScriptEnded&) {
    } catch (const ProgramEnded&) {
        print(QStringLiteral("ENDED"));
    }
    zelvik::app::resetProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    output_.flush();
    return 0;
}

bool ScriptDriver::step() {
    if (input_.atEnd())
        return false;
    const QString line = input_.readLine();
    execute(line);
    // Windows unloaded by the command are let go once no handler of theirs runs.
    if (forms::modalForm() == nullptr) {
        forms::collectRetiredForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void ScriptDriver::runWhileShown(forms::Form& form) {
    while (form.isLoaded() && form.visible()) {
        if (!step())
            throw ScriptEnded{};
    }
}

void ScriptDriver::print(const QString& line) {
    output_ << line << '\n';
    output_.flush();
}

void ScriptDriver::execute(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return;
    try {
        const std::optional<QStringList> words = splitCommandLine(trimmed);
        if (!words)
            throw CommandFailed(QStringLiteral("unclosed quote"));
        const auto found = commands_.find(words->first());
        if (found == commands_.end())
            throw CommandFailed(QStringLiteral("unknown command"));
        const QStringList arguments = words->mid(1);
        const Accepted& accepted = found->second;
        if (arguments.size() < accepted.fewest || arguments.size() > accepted.most) {
            if (accepted.fewest == accepted.most)
                throw CommandFailed(QStringLiteral("expects %1 argument(s)").arg(accepted.fewest));
            throw CommandFailed(QStringLiteral("expects %1 to %2 arguments").arg(accepted.fewest).arg(accepted.most));
        }
        accepted.command(arguments);
    } catch (const CommandFailed& failure) {
        print(QStringLiteral("ERROR %1: %2").arg(trimmed, QString::fromStdString(failure.what())));
    } catch (const forms::UserActionRefused& refusal) {
        print(QStringLiteral("ERROR %1: %2").arg(trimmed, QString::fromStdString(refusal.what())));
    } catch (const NumberedError& error) {
        print(QStringLiteral("ERROR %1: error %2: %3").arg(trimmed).arg(error.number()).arg(error.description()));
    }
}

void ScriptDriver::start(const QStringList&) { zelvik::Main(); }

void ScriptDriver::click(const QStringList& arguments) {
    forms::Control& control = targetControl(arguments[0]);
    if (auto* button = dynamic_cast<forms::CommandButton*>(&control))
        button->userClick();
    else if (auto* option = dynamic_cast<forms::OptionButton*>(&control))
        option->userClick();
    else if (auto* box = dynamic_cast<forms::CheckBox*>(&control))
        box->userClick();
    else if (auto* picture = dynamic_cast<forms::PictureBox*>(&control))
        picture->userClick();
    else if (dynamic_cast<forms::MenuItem*>(&control) != nullptr)
        throw CommandFailed(QStringLiteral("a menu item is chosen with menu"));
    else if (!control.reachable())
        throw CommandFailed(QStringLiteral("%1 is not reachable").arg(arguments[0]));
    else if (control.canTakeFocus())
        control.setFocus();
}

void ScriptDriver::menu(const QStringList& arguments) {
    targetAs<forms::MenuItem>(arguments[0], "menu item").userChoose();
}

void ScriptDriver::scroll(const QStringList& arguments) {
    targetAs<forms::ScrollBar>(arguments[0], "scroll bar").userScroll(toNumber(arguments[1]));
}

void ScriptDriver::select(const QStringList& arguments) {
    targetAs<forms::ComboBox>(arguments[0], "list").userSelect(toNumber(arguments[1]));
}

void ScriptDriver::tab(const QStringList& arguments) {
    targetAs<forms::TabControl>(arguments[0], "tab control").userSelectTab(toNumber(arguments[1]));
}

void ScriptDriver::type(const QStringList& arguments) {
    targetAs<forms::TextBox>(arguments[0], "text box").userType(arguments[1]);
}

void ScriptDriver::key(const QStringList& arguments) {
    forms::Control& control = keyTarget(arguments[0]);
    const auto code = static_cast<std::int16_t>(toNumber(arguments[1]));
    if (auto* box = dynamic_cast<forms::TextBox*>(&control))
        box->userKey(code);
    else if (auto* list = dynamic_cast<forms::ComboBox*>(&control))
        list->userKey(code);
    else if (auto* button = dynamic_cast<forms::CommandButton*>(&control))
        button->userKey(code);
    else
        keyOnOtherControl(control, code, arguments[0]);
}

void ScriptDriver::answer(const QStringList& arguments) {
    const int answer = toNumber(arguments[0]);
    if (answer < 1 || answer > 7)
        throw CommandFailed(QStringLiteral("an answer is 1 to 7"));
    messageBoxes_.queueAnswer(answer);
}

void ScriptDriver::file(const QStringList& arguments) {
    if (arguments[0] == QLatin1String("cancel"))
        fileDialogs_.queueCancel();
    else
        fileDialogs_.queueAnswer(arguments[0]);
}

void ScriptDriver::dump(const QStringList& arguments) {
    if (parseTarget(arguments[0])) {
        forms::Control& control = targetControl(arguments[0]);
        print(forms::dumpControl(control.form(), control));
        return;
    }
    for (const QString& line : forms::dumpForm(loadedForm(arguments[0])))
        print(line);
}

void ScriptDriver::boxes(const QStringList&) {
    for (const QString& line : messageBoxes_.takeShown())
        print(line);
}

void ScriptDriver::files(const QStringList&) {
    for (const QString& line : fileDialogs_.takeShown())
        print(line);
}

void ScriptDriver::close(const QStringList& arguments) { loadedForm(arguments[0]).userClose(); }

void ScriptDriver::focus(const QStringList& arguments) {
    const forms::Form& form = loadedForm(arguments[0]);
    const forms::Control* control = form.activeControl();
    print(control == nullptr ? QStringLiteral("FOCUS none")
                             : QStringLiteral("FOCUS %1.%2").arg(form.name(), control->displayName()));
}

void ScriptDriver::shot(const QStringList& arguments) {
    const QImage image = loadedForm(arguments[0]).grabImage();
    if (image.isNull() || !image.save(arguments[1], "PNG"))
        throw CommandFailed(QStringLiteral("cannot write %1").arg(arguments[1]));
}

void ScriptDriver::picture(const QStringList& arguments) {
    auto& box = targetAs<forms::PictureBox>(arguments[0], "picture box");
    if (!box.drawing().save(arguments[1], "PNG"))
        throw CommandFailed(QStringLiteral("cannot write %1").arg(arguments[1]));
}

void ScriptDriver::quit(const QStringList&) { throw ScriptEnded{}; }

}  // namespace form_driver
