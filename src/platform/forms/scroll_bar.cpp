#include "platform/forms/scroll_bar.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

#include <algorithm>

namespace zelvik::forms {
namespace {

void requireInteger16(int value) {
    if (value < -32768 || value > 32767)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

}  // namespace

ScrollBar::ScrollBar(Form& form, QString name, Orientation orientation, int index)
    : Control(form, std::move(name), index,
              orientation == Orientation::Horizontal ? ControlKind::HScrollBar : ControlKind::VScrollBar),
      orientation_(orientation) {}

bool ScrollBar::inRange(int value) const {
    return value >= std::min(min_, max_) && value <= std::max(min_, max_);
}

int ScrollBar::clamped(int value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::setMin(int min) {
    requireInteger16(min);
    min_ = min;
    refreshMirror();
    changeValue(clamped(value_));
}

void ScrollBar::setMax(int max) {
    requireInteger16(max);
    max_ = max;
    refreshMirror();
    changeValue(clamped(value_));
}

void ScrollBar::setValue(int value) {
    requireInteger16(value);
    if (!inRange(value))
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    changeValue(value);
}

void ScrollBar::setSmallChange(int change) {
    requireInteger16(change);
    if (change < 1)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    smallChange_ = change;
    refreshMirror();
}

void ScrollBar::setLargeChange(int change) {
    requireInteger16(change);
    if (change < 1)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    largeChange_ = change;
    refreshMirror();
}

void ScrollBar::changeValue(int value) {
    if (value == value_)
        return;
    value_ = value;
    refreshMirror();
    if (onChange)
        onChange();
}

void ScrollBar::userScroll(int value) {
    requireUserReach();
    if (!inRange(value))
        throw UserActionRefused(
            QStringLiteral("%1: %2 lies outside %3..%4").arg(displayName()).arg(value).arg(min_).arg(max_));
    activateFormForUser();
    runUserEvent([&] { changeValue(value); });
}

void ScrollBar::userMove(ScrollMove move) { userScroll(valueAfter(move)); }

int ScrollBar::valueAfter(ScrollMove move) const {
    const int towardsMax = max_ >= min_ ? 1 : -1;
    switch (move) {
    case ScrollMove::SmallTowardsMin: return clamped(value_ - towardsMax * smallChange_);
    case ScrollMove::SmallTowardsMax: return clamped(value_ + towardsMax * smallChange_);
    case ScrollMove::LargeTowardsMin: return clamped(value_ - towardsMax * largeChange_);
    case ScrollMove::LargeTowardsMax: return clamped(value_ + towardsMax * largeChange_);
    case ScrollMove::ToMin: return min_;
    case ScrollMove::ToMax: return max_;
    }
    return value_;
}

void ScrollBar::userDrag(int value) {
    requireUserReach();
    if (!inRange(value))
        throw UserActionRefused(
            QStringLiteral("%1: %2 lies outside %3..%4").arg(displayName()).arg(value).arg(min_).arg(max_));
    activateFormForUser();
    if (!dragging_) {
        dragging_ = true;
        valueBeforeDrag_ = value_;
    }
    value_ = value;
    refreshMirror();
    runUserEvent([this] {
        if (onScroll)
            onScroll();
    });
}

void ScrollBar::userReleaseThumb() {
    if (!dragging_)
        return;
    dragging_ = false;
    if (value_ != valueBeforeDrag_) {
        runUserEvent([this] {
            if (onChange)
                onChange();
        });
    }
}

QWidget* ScrollBar::makeWidget(QWidget* parent) {
    return new ScrollWidget(orientation_ == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
}

void ScrollBar::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    auto& bar = static_cast<ScrollWidget&>(widget);
    bar.syncing = true;
    bar.setInvertedAppearance(min_ > max_);
    bar.setRange(std::min(min_, max_), std::max(min_, max_));
    bar.setSingleStep(smallChange_);
    bar.setPageStep(largeChange_);
    if (!bar.isSliderDown())
        bar.setValue(value_);
    bar.syncing = false;
}

}  // namespace zelvik::forms
