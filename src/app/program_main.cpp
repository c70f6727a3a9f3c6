#include "app/program_main.h"

#include "main_window/form1.h"

namespace zelvik {

void Main() { form1().show(); }

}  // namespace zelvik
