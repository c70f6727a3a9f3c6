#include "platform/forms/keyboard_menu_bar.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

namespace zelvik::forms {

// Watches the program's mouse presses for the bar while it holds the keys.
// An object of its own: the bar's own filter acts on Alt.
class KeyboardMenuBar::ClickWatch : public QObject {
public:
    explicit ClickWatch(KeyboardMenuBar& bar) : QObject(&bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click on a control has taken the focus before any filter sees
        // it; a click on a title opens its menu after this, as ever.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && bar_.onClickAway)
            bar_.onClickAway();
        return false;
    }

private:
    KeyboardMenuBar& bar_;
};

KeyboardMenuBar::KeyboardMenuBar(QWidget* parent) : QMenuBar(parent), clickWatch_(new ClickWatch(*this)) {}

void KeyboardMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // The bar holds the focus only in its keyboard mode; a title the mouse
    // merely passes over stays as the style draws it.
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
}

void KeyboardMenuBar::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    qApp->installEventFilter(clickWatch_);
}

void KeyboardMenuBar::focusOutEvent(QFocusEvent* event) {
    qApp->removeEventFilter(clickWatch_);
    QMenuBar::focusOutEvent(event);
}

}  // namespace zelvik::forms
