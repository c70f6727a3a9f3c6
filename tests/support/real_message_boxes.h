#pragma once

#include "platform/dialogs/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvik::testing {

// Real Qt message boxes for its lifetime, instead of the script, for a test
// that answers a box with the keyboard.
class RealMessageBoxes {
public:
    RealMessageBoxes() : previous_(dialogs::installMessageBoxPresenter(nullptr)) {}
    ~RealMessageBoxes() { dialogs::installMessageBoxPresenter(previous_); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

private:
    dialogs::MessageBoxPresenter* previous_;
};

// What the user saw of a real box before the key answered it.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Presses the key on the next real box as the keyboard does: on the widget
// that has the focus in it. A key that leaves the box open fails the test.
inline void pressOnNextBox(Qt::Key key, SeenBox& seen) {
    QTimer::singleShot(0, [key, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is shown";
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButton(box->defaultButton())};
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        if (box->isVisible()) {
            ADD_FAILURE() << "the key left the box open";
            box->reject();
        }
    });
}

}  // namespace zelvik::testing
