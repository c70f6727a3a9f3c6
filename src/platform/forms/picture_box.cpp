#include "platform/forms/picture_box.h"

#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

namespace zelvik::forms {

PictureBox::PictureBox(Form& form, QString name, int index)
    : Control(form, std::move(name), index, ControlKind::PictureBox) {}

void PictureBox::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    refreshMirror();
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    refreshMirror();
}

void PictureBox::clearPicture() { setPicture(QImage()); }

void PictureBox::userClick() {
    requireUserReach();
    activateFormForUser();
    runUserEvent([this] {
        if (onClick)
            onClick();
    });
}

QWidget* PictureBox::makeWidget(QWidget* parent) { return new PictureWidget(parent); }

void PictureBox::updateWidget(QWidget& widget) { Control::updateWidget(widget); }

}  // namespace zelvik::forms
