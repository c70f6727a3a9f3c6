#pragma once

#include <vector>

namespace zelvik {

class Form1;

namespace forms {
class Control;
}

// The main window's Tab order as its layout stands now: the table chooser,
// the header boxes, the tab control, the controls of the page in front, the
// record scroll bar and the button bar left to right, then every other
// control in the order it was made.
std::vector<forms::Control*> form1TabOrder(Form1& form);

// The table chooser has come up: the focus to its first Tab stop (its first
// table button shown, else the list of further tables, else the new-table
// button), as a Tab from outside would put it there. Nothing while the
// window or the chooser is hidden.
void focusTableChooser(Form1& form);

}  // namespace zelvik
