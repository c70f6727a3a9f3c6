#include "platform/dialogs/activation_return.h"

#include <QApplication>
#include <QEvent>

namespace zelvik::dialogs {
namespace {

// The window the activation was asked back for, until that window is active
// again: a box that comes meanwhile, with no window active, asks for it back
// for the same window; one that comes later, while another program is in
// front, asks for none.
class OwedActivation : public QObject {
public:
    QWidget* window() const { return window_; }

    void owe(QWidget* window) {
        clear();
        window_ = window;
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched == window_)
            clear();
        return false;
    }

private:
    void clear() {
        if (window_ != nullptr)
            window_->removeEventFilter(this);
        window_ = nullptr;
    }

    QPointer<QWidget> window_;
};

OwedActivation& owedActivation() {
    static OwedActivation owed;
    return owed;
}

}  // namespace

ActivationReturn::ActivationReturn() : window_(QApplication::activeWindow()) {
    if (window_ == nullptr)
        window_ = owedActivation().window();
}

// Asked for once the program is done with the answer: the desktop then
// passes over a window the answer closed. A window the desktop handed the
// activation back to by itself meanwhile is owed nothing.
ActivationReturn::~ActivationReturn() {
    if (window_ == nullptr)
        return;
    if (!window_->isActiveWindow())
        owedActivation().owe(window_);
    QMetaObject::invokeMethod(
        window_, [window = window_] { window->activateWindow(); }, Qt::QueuedConnection);
}

}  // namespace zelvik::dialogs
