#include "platform/forms/form_window.h"

#include "platform/forms/form.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/twips.h"
#include "platform/forms/user_action.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>

namespace zelvik::forms {
namespace {

// Puts the window's menu bar in its keyboard mode, or takes it out again:
// Qt's bar does that when Alt is pressed and let go alone in its window, so
// the window is told exactly that.
void toggleMenuKeyboardMode(QWidget& window) {
    QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altPressed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    for (QKeyEvent* event : {&altOverride, &altPressed, &altReleased})
        QCoreApplication::sendEvent(&window, event);
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(&form), menuBar_(new KeyboardMenuBar(this)), client_(new QWidget(this)) {
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
    menuBar_->onClickAway = [this] { takeFocusFromMenuBar(Qt::MouseFocusReason); };
    client_->setAutoFillBackground(true);
    // Shortcuts of the window come before any control sees the key; behind
    // a modal window the toolkit passes them by, as every key.
    menuKey_ = new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { toggleMenuKeyboardMode(*this); });
    menuKey_->setEnabled(false);
    for (const auto& [keys, backward] : {std::pair(QKeySequence(Qt::CTRL | Qt::Key_Tab), false),
                                         std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageDown), false),
                                         std::pair(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), true),
                                         std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageUp), true)}) {
        new QShortcut(keys, this, [this, back = backward] {
            if (form_ != nullptr)
                fromQt([&] { form_->userPageKey(back); });
        });
    }
}

void FormWindow::showMenuBar(bool shown) {
    menuBar_->setVisible(shown);
    menuKey_->setEnabled(shown);
    placeChildren();
}

void FormWindow::placeChildren() {
    const int menuHeight = menuBar_->isHidden() ? 0 : twipsToPixels(kMenuBarTwips);
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_ == nullptr)
        return;
    fromQt([this] { form_->userClose(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
    if (form_ == nullptr || syncing || !event->spontaneous())
        return;
    const FrameMetrics frame = frameMetrics(form_->borderStyle());
    fromQt([&] {
        form_->userResize(pixelsToTwips(width()) + 2 * frame.border,
                          pixelsToTwips(height()) + frame.caption + 2 * frame.border);
    });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        takeFocusFromMenuBar(Qt::ActiveWindowFocusReason);
    if (form_ == nullptr || syncing || event->type() != QEvent::WindowStateChange || !event->spontaneous())
        return;
    const WindowState state = isMinimized()   ? WindowState::Minimized
                              : isMaximized() ? WindowState::Maximized
                                              : WindowState::Normal;
    fromQt([&] { form_->userSetWindowState(state); });
}

void FormWindow::takeFocusFromMenuBar(Qt::FocusReason reason) {
    if (focusWidget() != menuBar_)
        return;
    // The client remembers the control that had the focus last.
    QWidget* control = client_->focusWidget();
    if (control == nullptr || !control->isVisible() || !control->isEnabled())
        control = client_;
    control->setFocus(reason);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = keyAsciiOf(*event);
    if (form_ == nullptr || (key != keycode::Enter && key != keycode::Escape)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    Form* form = form_;
    fromQt([&] { form->userDialogKey(static_cast<std::int16_t>(key)); });
}

bool FormWindow::focusNextPrevChild(bool next) {
    if (form_ == nullptr)
        return QWidget::focusNextPrevChild(next);
    // A click into a control moves Qt's focus without telling the form.
    const QWidget* focused = QApplication::focusWidget();
    for (Control* control : form_->controls()) {
        if (focused != nullptr && control->widget() == focused)
            form_->setActiveControl(control);
    }
    fromQt([&] { form_->userTab(!next); });
    return true;
}

}  // namespace zelvik::forms
