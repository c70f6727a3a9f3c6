#pragma once

#include "main_window/form1_control_ref.h"

namespace zelvik::button_bar {

// The nine buttons of browse mode, in the order edit mode and the search input
// take them out of the bar.
inline constexpr form1_refs::ControlRef kBrowseModeButtons[] = {
    form1_refs::one<&Form1::Command1>, form1_refs::one<&Form1::Befehl1>, form1_refs::one<&Form1::Befehl4>,
    form1_refs::one<&Form1::Befehl5>,  form1_refs::one<&Form1::Befehl2>, form1_refs::one<&Form1::Befehl7>,
    form1_refs::one<&Form1::Command2>, form1_refs::one<&Form1::Befehl6>, form1_refs::one<&Form1::Command7>,
};

}  // namespace zelvik::button_bar
