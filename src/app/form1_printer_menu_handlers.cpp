#include "app/form1_handlers.h"

#include "print/printer_select_dialog.h"

// The settings menu's item for the printer choice.
namespace zelvik::app::form1_handlers {

void mDruckerauswahl_Click(Form1&) { showPrinterChoice(); }

}  // namespace zelvik::app::form1_handlers
