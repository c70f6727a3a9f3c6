#pragma once

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>

namespace zelvik::forms {

enum class Orientation { Horizontal, Vertical };

// What a key does to a scroll bar that has the focus: the arrows move by the
// small change, Page Up and Page Down by the large change, Home and End to
// the ends. "Towards Max" is towards the Max property, whichever way round
// the range runs.
enum class ScrollMove { SmallTowardsMin, SmallTowardsMax, LargeTowardsMin, LargeTowardsMax, ToMin, ToMax };

// A scroll bar with 16-bit Min, Max and Value (Min may exceed Max). Change
// runs on every real change of the value: by a user, by code, and by the
// clamping when Min or Max changes; never for an unchanged value and not
// while the thumb is dragged (Scroll runs then, Change on release).
class ScrollBar : public Control {
public:
    ScrollBar(Form& form, QString name, Orientation orientation, int index = kNoIndex);

    Orientation orientation() const { return orientation_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    // Error 380 outside -32768..32767 (and, for the value, outside Min..Max).
    void setMin(int min);
    void setMax(int max);
    void setValue(int value);
    void setSmallChange(int change);
    void setLargeChange(int change);
    // Off: a wheel notch moves the toolkit's usual three small changes. On:
    // one notch moves one small change, and a touchpad's smaller steps add up
    // to one.
    bool oneChangePerWheelNotch() const { return oneChangePerWheelNotch_; }
    void setOneChangePerWheelNotch(bool on) { oneChangePerWheelNotch_ = on; }

    std::function<void()> onChange;
    std::function<void()> onScroll;

    // A user moves the bar to a value (arrow, track or a finished drag).
    void userScroll(int value);
    // A user's key on the bar: Change as for any move, none at an end.
    void userMove(ScrollMove move);
    // A user drags the thumb: Scroll on every move, Change once on release.
    void userDrag(int value);
    void userReleaseThumb();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void updateWidget(QWidget& widget) override;
    bool takesFocus() const override { return true; }

private:
    bool inRange(int value) const;
    int clamped(int value) const;
    // Where a move takes the bar from its value now.
    int valueAfter(ScrollMove move) const;
    void changeValue(int value);

    Orientation orientation_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    bool oneChangePerWheelNotch_ = false;
    bool dragging_ = false;
    int valueBeforeDrag_ = 0;
};

}  // namespace zelvik::forms
