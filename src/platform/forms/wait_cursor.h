#pragma once

#include <QPointer>
#include <QWidget>

namespace zelvik::forms {

class Form;

// The hourglass over the window while it lives, the arrow again after. Only
// over that window: a dialog or box it opens meanwhile shows the arrow.
class WaitCursor {
public:
    explicit WaitCursor(const Form& form);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace zelvik::forms
