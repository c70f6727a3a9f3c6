#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace zelvik {

// The Info window: the product logo, name, title with version and the
// compile date in the interface language. It places itself over the main
// window (window mode) or on the screen (full screen) when it loads, and its
// Back button unloads it.
class Form2 : public forms::Form {
public:
    Form2();
    ~Form2() override;

    // Back to front, as the design stacks them.
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::CommandButton Befehl1{*this, "Befehl1"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label12{*this, "Label12"};

    void Form_Load();
    void Form_Activate();
    void Befehl1_Click();
    // The window caption "Info..." and the Back button's caption by interface language.
    void Beschriftungen_setzen();

private:
    void buildFromDesign();
    void place();
};

// The one Info window, created on first reference and anew after Back unloaded it.
forms::FormSlot<Form2>& form2Slot();

}  // namespace zelvik
