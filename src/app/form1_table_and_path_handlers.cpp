#include "app/form1_handlers.h"

#include "app/database_path_dialog.h"
#include "conductor_db/hand_over.h"
#include "conductor_db/new_table_dialog.h"
#include "main_window/form1_tab_order.h"
#include "platform/basic/numbered_error.h"

// The new-table button of the chooser, the hand-over button and the
// database-path menu item: each opens what it names and does nothing else
// (the chooser's focus back on its first table button aside).
namespace zelvik::app::form1_handlers {

void Command3_Click(Form1& form) {
    form6Slot()().show(forms::ShowMode::Modal);
    focusTableChooser(form);
}

void Befehl1_Click(Form1&) { conductor_db::Seil_uebergeben(); }

void mSuchAccessSeildaten_Click(Form1&) {
    try {
        form5Slot()().show(forms::ShowMode::Modal);
    } catch (const NumberedError&) {
        // Already shown (400) or any other failure: the item simply does nothing more.
    }
}

}  // namespace zelvik::app::form1_handlers
