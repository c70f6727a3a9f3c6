#pragma once

#include "platform/forms/control.h"

#include <functional>

namespace zelvik::forms {

// A menu item: on the menu bar (no container) or in the submenu of the item
// it is placed in. A caption of "-" makes a separator; an item with children
// opens its submenu and runs no Click.
class MenuItem : public Control {
public:
    MenuItem(Form& form, QString name, int index = kNoIndex);

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    int helpContextId() const { return helpContextId_; }
    void setHelpContextId(int id);

    MenuItem* parentItem() const;
    std::vector<MenuItem*> children() const;
    bool isSeparator() const { return caption_ == QLatin1String("-"); }

    std::function<void()> onClick;

    // A user's choice: only an item whose every level is shown and enabled,
    // that is no separator and opens no submenu.
    void userChoose();

    void refreshMirror() override;

protected:
    QWidget* makeWidget(QWidget*) override { return nullptr; }
    void updateWidget(QWidget&) override {}

private:
    QString caption_;
    bool checked_ = false;
    int helpContextId_ = 0;
};

}  // namespace zelvik::forms
