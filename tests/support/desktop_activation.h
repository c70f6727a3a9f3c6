#pragma once

#include <QApplication>
#include <QWidget>

namespace zelvik::testing {

// The desktop hands over the activation the program asked for.
inline void desktopAnswersTheProgram() { QCoreApplication::processEvents(); }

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

}  // namespace zelvik::testing
