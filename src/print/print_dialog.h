#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"

namespace zelvik {

// The print dialog: the user picks the data sheet of the shown record, the
// overview table of the shown table or search result, or the overview tables
// of all tables, and prints. The dialog then turns into a status window,
// sets the printer's orientation for the printout, runs it and unloads
// itself; Cancel only unloads it. Every opening selects the data sheet again.
class Form7 : public forms::Form {
public:
    Form7();
    ~Form7() override;

    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option4{*this, "Option4"};
    forms::OptionButton Option1{*this, "Option1"};
    forms::OptionButton Option3{*this, "Option3"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::PictureBox Picture2{*this, "Picture2"};

    void Form_Load();
    void Form7_Beschriftungen_setzen();
    void Command1_Click();
    void Command2_Click();

private:
    enum class Printout { TableOverview, AllTables, DataSheet };

    void buildFromDesign();
    void runChosenPrintout();
    void showStatus(Printout printout, int orientation);
    void printDataSheet();
};

// The one print dialog, created on first reference and anew after it was unloaded.
forms::FormSlot<Form7>& form7Slot();

}  // namespace zelvik
