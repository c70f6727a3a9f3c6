#pragma once

#include "platform/forms/control.h"

namespace zelvik::forms {

// A line from (X1, Y1) to (X2, Y2) in its container; its bounds are the box
// the two ends span.
class Line : public Control {
public:
    Line(Form& form, QString name, int index = kNoIndex);

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour colour);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

    // Moving a line moves both ends.
    void setBounds(const Bounds& bounds) override;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;

private:
    void boundsFromEnds();

    int x1_ = 0;
    int y1_ = 0;
    int x2_ = 0;
    int y2_ = 0;
    Colour borderColor_ = colour::WindowText;
    int borderWidth_ = 1;
};

}  // namespace zelvik::forms
