#pragma once

#include "platform/dialogs/file_dialog.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"

namespace zelvik {

// The database-path dialog: shows the database file the program works on and
// lets the user choose another one, which is stored and opened by running
// start-up again while the dialog stays open.
class Form5 : public forms::Form {
public:
    Form5();
    ~Form5() override;

    forms::Label Bezeichnung1{*this, "Bezeichnung1"};
    forms::Label Bezeichnung2{*this, "Bezeichnung2"};
    forms::CommandButton Befehl3{*this, "Befehl3"};
    forms::CommandButton Befehl2{*this, "Befehl2"};
    dialogs::FileDialog CommonDialog1;

    void Form_Load();
    void Befehl3_Click();
    void Befehl2_Click();

private:
    void buildFromDesign();
    void setCaptions();
    void place();
    void prepareFileDialog();
    void useChosenDatabase();
};

// The one database-path dialog, created on first reference and anew after it was unloaded.
forms::FormSlot<Form5>& form5Slot();

// A typed file name without an extension gets ".mdb".
QString withDatabaseExtension(const QString& path);

// After start-up has opened another database: the chooser in front, the
// record display emptied and no table of the old file left to browse, edit or delete.
void showChooserForNewDatabase();

}  // namespace zelvik
