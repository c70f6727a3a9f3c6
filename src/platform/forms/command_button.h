#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>

namespace zelvik::forms {

// A push button. Its caption marks an access key with "&" ("&&" shows "&")
// and wraps at word boundaries when wider than the button.
class CommandButton : public Control {
public:
    CommandButton(Form& form, QString name, int index = kNoIndex);

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;

    std::function<void()> onClick;
    std::function<void(std::int16_t& keyAscii)> onKeyPress;

    // Presses the button from code: Click runs whatever the button's state.
    void click();
    void userClick();
    // Pressed by the window's Enter or Escape: a click that leaves the focus where it is.
    void userPress();
    // A key press on the focused button; Enter and the space bar press it,
    // Escape is the window's.
    void userKey(std::int16_t keyAscii);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    QString caption_;
};

}  // namespace zelvik::forms
