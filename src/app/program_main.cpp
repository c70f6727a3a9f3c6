#include "app/program_main.h"

#include "app/boundary_errors.h"
#include "app/form1_event_map.h"
#include "app/startup.h"
#include "main_window/form1.h"

namespace zelvik {

void Main() {
    app::reportBoundaryErrorsCentrally();
    app::installForm1Events();
    app::S00_Start_Programminitialisierung();
    form1().show();
}

}  // namespace zelvik
