#include "platform/forms/option_button.h"

#include "platform/forms/form.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

OptionButton::OptionButton(Form& form, QString name, int index)
    : Control(form, std::move(name), index, ControlKind::OptionButton) {}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    refreshMirror();
}

void OptionButton::setValue(bool value) {
    const bool becomesSelected = value && !value_;
    value_ = value;
    if (value)
        clearGroupExceptThis();
    refreshMirror();
    if (becomesSelected && onClick)
        onClick();
}

void OptionButton::clearGroupExceptThis() {
    for (Control* control : form().controls()) {
        auto* other = dynamic_cast<OptionButton*>(control);
        if (other != nullptr && other != this && other->container() == container() && other->page() == page() &&
            other->value_) {
            other->value_ = false;
            other->refreshMirror();
        }
    }
}

void OptionButton::userClick() {
    requireUserReach();
    activateFormForUser();
    setFocus();
    runUserEvent([this] { setValue(true); });
}

QWidget* OptionButton::makeWidget(QWidget* parent) { return new OptionWidget(parent); }

void OptionButton::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& option = static_cast<QRadioButton&>(widget);
    option.setText(caption_);
    option.setChecked(value_);
    QPalette palette = option.palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    palette.setColor(QPalette::WindowText, toQColor(foreColor()));
    option.setPalette(palette);
}

}  // namespace zelvik::forms
