#include "platform/forms/picture_box.h"

#include "platform/forms/form.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/twips.h"
#include "platform/forms/user_action.h"

#include <QPainter>

#include <algorithm>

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

QImage& PictureBox::drawing() {
    if (drawing_.isNull()) {
        drawing_ = QImage(std::max(1, twipsToPixels(width())), std::max(1, twipsToPixels(height())), QImage::Format_RGB32);
        drawing_.fill(toQColor(backColor()));
        QPainter painter(&drawing_);
        if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    }
    return drawing_;
}

void PictureBox::drawingChanged() { refreshMirror(); }

void PictureBox::clearDrawing() {
    drawing_ = QImage();
    refreshMirror();
}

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

bool PictureBox::takesFocus() const { return form().inDesignTabOrder(*this); }

}  // namespace zelvik::forms
