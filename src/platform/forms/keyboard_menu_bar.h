#pragma once

#include <QMenuBar>

#include <functional>

namespace zelvik::forms {

// A menu bar that shows which title has the keys. The style marks a title
// only while its menu is open; here the title the keys stand on is marked
// the same way while the bar holds them, so that F10 or Alt shows at once
// where Left, Right, Down and Return will act. A click ends that mode as
// Escape does; a click on a title opens its menu as ever.
class KeyboardMenuBar : public QMenuBar {
public:
    explicit KeyboardMenuBar(QWidget* parent);

    // Gives the keys back to the window's control; the bar cannot, as the
    // click that ends its keyboard mode mostly lands where no focus goes.
    std::function<void()> onClickAway;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class ClickWatch;

    ClickWatch* clickWatch_;
};

}  // namespace zelvik::forms
