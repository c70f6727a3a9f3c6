#pragma once

#include "platform/forms/control.h"

#include <functional>

namespace zelvik::forms {

// An option button. Its group is every option button in the same container
// (and page). Click runs when a button becomes selected, by code or by a
// user's click on an unselected button; every button of a group may be unselected.
class OptionButton : public Control {
public:
    OptionButton(Form& form, QString name, int index = kNoIndex);

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    bool value() const { return value_; }
    void setValue(bool value);

    std::function<void()> onClick;

    void userClick();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    void clearGroupExceptThis();

    QString caption_;
    bool value_ = false;
};

}  // namespace zelvik::forms
