#include "platform/forms/check_box.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

CheckBox::CheckBox(Form& form, QString name, int index)
    : Control(form, std::move(name), index, ControlKind::CheckBox) {}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    refreshMirror();
}

void CheckBox::setValue(int value) {
    if (value < 0 || value > 2)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    const bool changed = value != value_;
    value_ = value;
    refreshMirror();
    if (changed && onClick)
        onClick();
}

void CheckBox::userClick() {
    requireUserReach();
    activateFormForUser();
    setFocus();
    runUserEvent([this] { setValue(value_ == 0 ? 1 : 0); });
}

QWidget* CheckBox::makeWidget(QWidget* parent) { return new CheckWidget(parent); }

void CheckBox::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& box = static_cast<QCheckBox&>(widget);
    box.setText(caption_);
    box.setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, toQColor(backColor()));
    palette.setColor(QPalette::WindowText, toQColor(foreColor()));
    box.setPalette(palette);
}

}  // namespace zelvik::forms
