#include "app/database_path_dialog.h"
#include "conductor_db/hand_over.h"
#include "conductor_db/new_table_dialog.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"

// The new-table button of the chooser, the hand-over button and the
// database-path menu item: each opens what it names and does nothing else.
namespace zelvik {

void Form1::Command3_Click() { form6Slot()().show(forms::ShowMode::Modal); }

void Form1::Befehl1_Click() { conductor_db::Seil_uebergeben(); }

void Form1::mSuchAccessSeildaten_Click() {
    try {
        form5Slot()().show(forms::ShowMode::Modal);
    } catch (const NumberedError&) {
        // Already shown (400) or any other failure: the item simply does nothing more.
    }
}

}  // namespace zelvik
