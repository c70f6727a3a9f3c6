#pragma once

namespace zelvik {
class Form1;
}

namespace zelvik::app {

// Binds the handlers of app/form1_handlers.h to the window's events.
void bindForm1Events(Form1& form);

// Makes every main window the program creates from now on bound to its
// handlers; the program's start and the tests' set-up call it.
void installForm1Events();

}  // namespace zelvik::app
