#include "app/form1_handlers.h"

#include "print/logo_dialog.h"

// The settings menu's item for the company logo and address.
namespace zelvik::app::form1_handlers {

void mFirmenlogo_anzeigen_Click(Form1&) { form8Slot()().show(forms::ShowMode::Modal); }

}  // namespace zelvik::app::form1_handlers
