#pragma once

namespace zelvik::forms {

class Control;

// The link from a Qt widget back to the control it mirrors; cleared when the
// control lets go of the widget, so a late Qt event reaches nothing.
struct Mirror {
    virtual ~Mirror() = default;
    Control* control = nullptr;
};

}  // namespace zelvik::forms
