#pragma once

#include "platform/forms/control.h"

#include <functional>

namespace zelvik::forms {

// A check box: value 0 unchecked, 1 checked, 2 greyed. Click runs on every
// change of the value, by code or by a user.
class CheckBox : public Control {
public:
    CheckBox(Form& form, QString name, int index = kNoIndex);

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    int value() const { return value_; }
    // 0, 1 or 2, else error 380.
    void setValue(int value);

    std::function<void()> onClick;

    // A user's click checks an unchecked box and clears a checked or greyed one.
    void userClick();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    QString caption_;
    int value_ = 0;
};

}  // namespace zelvik::forms
