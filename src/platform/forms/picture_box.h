#pragma once

#include "platform/forms/control.h"

#include <QImage>

#include <functional>

namespace zelvik::forms {

// A picture box: a container for other controls and a surface that shows a picture.
class PictureBox : public Control {
public:
    PictureBox(Form& form, QString name, int index = kNoIndex);

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    const QImage& picture() const { return picture_; }
    // Shown at the top left corner in its own size.
    void setPicture(const QImage& picture);
    void clearPicture();

    // A click on the box, by a user or by code.
    std::function<void()> onClick;
    void userClick();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    QImage picture_;
};

}  // namespace zelvik::forms
