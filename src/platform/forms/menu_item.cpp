#include "platform/forms/menu_item.h"

#include "platform/forms/form.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

MenuItem::MenuItem(Form& form, QString name, int index) : Control(form, std::move(name), index, ControlKind::Menu) {
    setBounds({0, 0, 0, 0});
}

void MenuItem::setCaption(const QString& caption) {
    caption_ = caption;
    refreshMirror();
}

void MenuItem::setChecked(bool checked) {
    checked_ = checked;
    refreshMirror();
}

void MenuItem::refreshMirror() { form().refreshMenuItem(*this); }

void MenuItem::setHelpContextId(int id) { helpContextId_ = id; }

MenuItem* MenuItem::parentItem() const { return dynamic_cast<MenuItem*>(container()); }

std::vector<MenuItem*> MenuItem::children() const {
    std::vector<MenuItem*> result;
    for (Control* control : form().controls()) {
        auto* item = dynamic_cast<MenuItem*>(control);
        if (item != nullptr && item->container() == this)
            result.push_back(item);
    }
    return result;
}

void MenuItem::userChoose() {
    requireUserReach();
    if (isSeparator() || !children().empty())
        throw UserActionRefused(QStringLiteral("%1.%2 runs no command (a separator or a submenu)").arg(form().name(), displayName()));
    activateFormForUser();
    runUserEvent([this] {
        if (onClick)
            onClick();
    });
}

}  // namespace zelvik::forms
