#pragma once

namespace zelvik::forms {

// The hourglass over the program's windows while it lives, the arrow again after.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace zelvik::forms
