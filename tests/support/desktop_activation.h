#pragma once

#include "platform/forms/control.h"
#include "support/file_dialog_answers.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace zelvik::testing {

// The desktop hands over the activation the program asked for.
inline void desktopAnswersTheProgram() { QCoreApplication::processEvents(); }

// Another program comes in front: no window of this program is active.
inline void anotherProgramComesInFront() { QApplication::setActiveWindow(nullptr); }

// A dialog in a window of its own stands for a moment as on a desktop: what
// the program asked for before it came is handed over first, then it takes
// the activation from the window in front, and when it goes no window has
// the activation until the program asks for it (or, on another desktop,
// until the desktop hands it back by itself).
inline void dialogTakesTheActivation() {
    desktopAnswersTheProgram();
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    desktopAnswersTheProgram();
}

// The button of an active window pressed with Space `times` times, each time
// opening a file dialog that takes the activation: after each, once the
// desktop answered the program, the window is active again and the button
// has the focus.
inline void pressOpeningFileDialogs(forms::Control& button, const FileDialogAnswers& files, std::size_t times) {
    QWidget* window = button.widget()->window();
    QApplication::setActiveWindow(window);
    button.setFocus();
    for (std::size_t shown = 1; shown <= times; ++shown) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_EQ(files.requests.size(), shown);
        desktopAnswersTheProgram();
        EXPECT_EQ(QApplication::activeWindow(), window) << shown;
        ASSERT_EQ(QApplication::focusWidget(), button.widget()) << shown;
    }
}

}  // namespace zelvik::testing
