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

}  // namespace zelvik
