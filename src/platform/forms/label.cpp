#include "platform/forms/label.h"

#include "platform/forms/mirror_widgets.h"

namespace zelvik::forms {

Label::Label(Form& form, QString name, int index) : Control(form, std::move(name), index, ControlKind::Label) {}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    refreshMirror();
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    refreshMirror();
}

void Label::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    refreshMirror();
}

void Label::setBackStyle(BackStyle style) {
    backStyle_ = style;
    refreshMirror();
}

QWidget* Label::makeWidget(QWidget* parent) {
    auto* widget = new LabelWidget(parent);
    // Labels stand behind every boxed control of their container.
    widget->lower();
    return widget;
}

void Label::updateWidget(QWidget& widget) { Control::updateWidget(widget); }

}  // namespace zelvik::forms
