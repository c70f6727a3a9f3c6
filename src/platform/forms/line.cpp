#include "platform/forms/line.h"

#include "platform/forms/mirror_widgets.h"

#include <algorithm>
#include <cstdlib>

namespace zelvik::forms {

Line::Line(Form& form, QString name, int index) : Control(form, std::move(name), index, ControlKind::Line) {}

void Line::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    boundsFromEnds();
}

void Line::setBorderColor(Colour colour) {
    borderColor_ = colour;
    refreshMirror();
}

void Line::setBorderWidth(int width) {
    borderWidth_ = std::max(1, width);
    refreshMirror();
}

void Line::setBounds(const Bounds& bounds) {
    const int dx = bounds.left - this->bounds().left;
    const int dy = bounds.top - this->bounds().top;
    x1_ += dx;
    x2_ += dx;
    y1_ += dy;
    y2_ += dy;
    boundsFromEnds();
}

void Line::boundsFromEnds() {
    Control::setBounds({std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_)});
}

QWidget* Line::makeWidget(QWidget* parent) {
    auto* widget = new LineWidget(parent);
    widget->lower();
    return widget;
}

void Line::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    // The widget spans the line's box plus its pen, so a level line has a height.
    const int pen = std::max(1, borderWidth_);
    widget.setGeometry(widget.x(), widget.y(), widget.width() + pen, widget.height() + pen);
}

}  // namespace zelvik::forms
