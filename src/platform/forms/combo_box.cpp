#include "platform/forms/combo_box.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

ComboBox::ComboBox(Form& form, QString name, int index)
    : Control(form, std::move(name), index, ControlKind::ComboBox) {
    setBackColor(colour::WindowBackground);
}

void ComboBox::requireIndex(int index, int upper) const {
    if (index < 0 || index > upper)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void ComboBox::addItem(const QString& item, int index) {
    if (index == -1)
        index = listCount();
    requireIndex(index, listCount());
    items_.insert(index, item);
    if (listIndex_ >= index)
        ++listIndex_;
    refreshMirror();
}

void ComboBox::removeItem(int index) {
    requireIndex(index, listCount() - 1);
    items_.removeAt(index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    refreshMirror();
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    refreshMirror();
}

QString ComboBox::list(int index) const {
    return index >= 0 && index < listCount() ? items_.at(index) : QString();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount())
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    listIndex_ = index;
    refreshMirror();
    if (index >= 0 && onClick)
        onClick();
}

QString ComboBox::text() const { return list(listIndex_); }

void ComboBox::userSelect(int index) {
    requireUserReach();
    if (index < 0 || index >= listCount())
        throw UserActionRefused(QStringLiteral("%1: the list has no entry %2").arg(displayName()).arg(index));
    activateFormForUser();
    setFocus();
    runUserEvent([&] { setListIndex(index); });
}

void ComboBox::userKey(std::int16_t keyAscii) {
    requireUserReach();
    activateFormForUser();
    setFocus();
    if ((keyAscii == keycode::Enter || keyAscii == keycode::Escape) && form().userDialogKey(keyAscii))
        return;
    runUserEvent([&] {
        std::int16_t key = keyAscii;
        if (onKeyPress)
            onKeyPress(key);
    });
}

QWidget* ComboBox::makeWidget(QWidget* parent) { return new ComboWidget(parent); }

void ComboBox::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& combo = static_cast<QComboBox&>(widget);
    const QSignalBlocker blocker(combo);
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i)
        shown << combo.itemText(i);
    if (shown != items_) {
        combo.clear();
        combo.addItems(items_);
    }
    combo.setCurrentIndex(listIndex_);
    // The colours apply while the list is enabled; a disabled list keeps the
    // style's disabled colours, so that it looks as dead as it is.
    QPalette palette = combo.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, toQColor(backColor()));
        palette.setColor(group, QPalette::Text, toQColor(foreColor()));
        palette.setColor(group, QPalette::ButtonText, toQColor(foreColor()));
    }
    combo.setPalette(palette);
}

}  // namespace zelvik::forms
