#include "platform/dialogs/activation_return.h"

#include <QApplication>

namespace zelvik::dialogs {
namespace {

// The window the activation was last asked back for: a box that comes before
// the desktop handed it over, with no window active, gives it back to the same
// window.
QPointer<QWidget>& owedActivation() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

ActivationReturn::ActivationReturn() : window_(QApplication::activeWindow()) {
    if (window_ == nullptr)
        window_ = owedActivation();
}

// Asked for once the program is done with the answer: the desktop then
// passes over a window the answer closed.
ActivationReturn::~ActivationReturn() {
    if (window_ == nullptr)
        return;
    owedActivation() = window_;
    QMetaObject::invokeMethod(
        window_, [window = window_] { window->activateWindow(); }, Qt::QueuedConnection);
}

}  // namespace zelvik::dialogs
