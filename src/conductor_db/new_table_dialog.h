#pragma once

#include "conductor_db/new_table.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QString>

namespace zelvik {

// The new-table dialog: asks for a name, refuses an empty one, one with the
// busbar prefix typed in, one with characters a table name cannot hold and
// one the database already uses, and creates an
// empty table of the listed kind, which the chooser then lists.
class Form6 : public forms::Form {
public:
    Form6();
    ~Form6() override;

    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text17{*this, "Text17"};
    forms::CommandButton Befehl11{*this, "Befehl11"};
    forms::CommandButton Befehl8{*this, "Befehl8"};

    // The typed name without surrounding blanks; OK puts the busbar prefix in front.
    QString Neuer_Tabellenname;

    void Form_Load();
    void Form_Activate();
    void Text17_Change();
    void Befehl11_Click();
    void Befehl8_Click();

private:
    void buildFromDesign();
    void setCaptions();
    void place();
    void refuse(conductor_db::NameRefusal refusal);
    void refuse(conductor_db::NameRefusal refusal, const QString& shown);
    void checkAndCreate();
};

// The one new-table dialog, created on first reference and anew after it was unloaded.
forms::FormSlot<Form6>& form6Slot();

}  // namespace zelvik
