#pragma once

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"

#include <cstdint>
#include <optional>

namespace zelvik {

// The language choice at start: English or German, and whether to ask again
// at the next start. OK saves the choice, Cancel ends the program.
class frm_languageselect : public forms::Form {
public:
    frm_languageselect();
    ~frm_languageselect() override;

    forms::PictureBox Picture3{*this, "Picture3"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::OptionButton Option1{*this, "Option1"};
    forms::Label Label3{*this, "Label3"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::OptionButton Option2{*this, "Option2"};
    forms::Label Label4{*this, "Label4"};
    forms::CommandButton OkButton{*this, "OkButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};
    forms::CheckBox chkShowOnStartup{*this, "chkShowOnStartup"};
    forms::Label Label5{*this, "Label5"};

    void Form_Load();
    void OkButton_Click();
    void CancelButton_Click();
    void Picture1_Click();
    void Picture2_Click();

private:
    void buildFromDesign();
};

// The one language dialog, created on first reference.
forms::FormSlot<frm_languageselect>& languageDialogSlot();

// What OK chose when the store could not keep it; taken once.
struct UnsavedLanguageChoice {
    std::optional<std::int16_t> language;
    std::optional<std::int16_t> showDialog;
};
UnsavedLanguageChoice takeUnsavedLanguageChoice();

}  // namespace zelvik
