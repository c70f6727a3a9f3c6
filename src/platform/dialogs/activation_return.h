#pragma once

#include <QPointer>
#include <QWidget>

namespace zelvik::dialogs {

// A box or file dialog in a window of its own takes the activation from the
// window in front; when it goes, the desktop may leave no window active or
// activate another one. Held across the dialog, this asks for the activation
// back for the window that had it; that window gives the focus to its
// control as it gets it.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace zelvik::dialogs
