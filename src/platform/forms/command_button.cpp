#include "platform/forms/command_button.h"

#include "platform/forms/form.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

CommandButton::CommandButton(Form& form, QString name, int index)
    : Control(form, std::move(name), index, ControlKind::CommandButton) {}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    refreshMirror();
}

void CommandButton::click() {
    if (onClick)
        onClick();
}

void CommandButton::userClick() {
    requireUserReach();
    activateFormForUser();
    setFocus();
    runUserEvent([this] { click(); });
}

void CommandButton::userPress() {
    requireUserReach();
    activateFormForUser();
    runUserEvent([this] { click(); });
}

void CommandButton::userKey(std::int16_t keyAscii) {
    requireUserReach();
    activateFormForUser();
    setFocus();
    if (keyAscii == keycode::Escape && form().userDialogKey(keyAscii))
        return;
    runUserEvent([&] {
        std::int16_t key = keyAscii;
        if (onKeyPress)
            onKeyPress(key);
        if (key == keycode::Enter || key == keycode::Space)
            click();
    });
}

QWidget* CommandButton::makeWidget(QWidget* parent) { return new ButtonWidget(parent); }

void CommandButton::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& button = static_cast<QPushButton&>(widget);
    // The text keeps the access key; the widget draws it wrapped itself.
    button.setText(caption_);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, toQColor(backColor()));
    palette.setColor(QPalette::ButtonText, toQColor(foreColor()));
    button.setPalette(palette);
}

}  // namespace zelvik::forms
