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

    // What is drawn on the box, kept through repaints and scrolling: made on
    // first use in the box's size (15 twips a pixel) from its back colour
    // and picture. Call drawingChanged() after drawing into it.
    QImage& drawing();
    bool hasDrawing() const { return !drawing_.isNull(); }
    void drawingChanged();
    void clearDrawing();

    // A click on the box, by a user or by code.
    std::function<void()> onClick;
    void userClick();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override;

private:
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    QImage picture_;
    QImage drawing_;
};

}  // namespace zelvik::forms
