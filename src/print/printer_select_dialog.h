#pragma once

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace zelvik {

// The printer choice: lists the installed printers with the saved (or else
// the current) one selected, makes the selected one current, prints a test
// page on it and saves it for the next start. Every opening loads it anew,
// which makes the saved printer current again.
class frm_printer_select : public forms::Form {
public:
    frm_printer_select();
    ~frm_printer_select() override;

    forms::Label lblPrinter{*this, "lblPrinter"};
    forms::ComboBox cboPrinter{*this, "cboPrinter"};
    forms::Label lblInfo{*this, "lblInfo"};
    forms::Label lblIni{*this, "lblIni"};
    forms::TextBox txtIniFile{*this, "txtIniFile"};
    forms::CommandButton cmdReload{*this, "cmdReload"};
    forms::CommandButton cmdSave{*this, "cmdSave"};
    forms::CommandButton cmdTestPrint{*this, "cmdTestPrint"};
    forms::CommandButton cmdClose{*this, "cmdClose"};

    void Form_Load();
    void Form_Activate();
    void frm_printer_select_Beschriftungen_setzen();
    void LoadPrinterList();
    void cmdReload_Click();
    void cmdSave_Click();
    void cmdTestPrint_Click();
    void cmdClose_Click();

private:
    void buildFromDesign();
    // The entry equal to the name without regard to letter case, the first
    // such; nothing selected when none is.
    void selectEntry(const QString& deviceName);
};

// The one printer dialog, created on first reference and anew after it was unloaded.
forms::FormSlot<frm_printer_select>& frmPrinterSelectSlot();

// Shows the printer dialog modally, as the settings menu and the preview do:
// an error while it opens or shows ends the command without a word.
void showPrinterChoice();

}  // namespace zelvik
