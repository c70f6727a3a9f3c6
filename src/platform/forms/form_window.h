#pragma once

#include "platform/forms/keyboard_menu_bar.h"

#include <QWidget>

class QShortcut;

namespace zelvik::forms {

class Form;

// The Qt window of a form: an optional menu bar above the client area that
// holds the controls. The frame and the caption bar belong to the desktop.
// F10 puts the menu bar in its keyboard mode, as Alt does; Ctrl+Tab and
// Ctrl+PageDown show a tab control's next page, Ctrl+Shift+Tab and
// Ctrl+PageUp its previous one, whichever control has the focus. A window
// that gets the activation back gives the focus to its control, not to the
// menu bar that held it when a dialog took the activation.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void showMenuBar(bool shown);
    // The form lets go before the window is deleted.
    void detach() { form_ = nullptr; }
    bool syncing = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Enter and Escape that no control took are the window's.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab follow the form's tab order, not Qt's.
    bool focusNextPrevChild(bool next) override;

private:
    void placeChildren();
    // The menu bar left its keyboard mode when the window lost the
    // activation, or a click ends that mode; holding the focus, it would
    // swallow Escape and drop the other keys.
    void takeFocusFromMenuBar(Qt::FocusReason reason);

    Form* form_;
    KeyboardMenuBar* menuBar_;
    QShortcut* menuKey_;
    QWidget* client_;
};

}  // namespace zelvik::forms
