#pragma once

#include "platform/dialogs/file_dialog.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zelvik {

// The company logo and address window: shows the logo file and the three
// address lines the data sheet prints in its header, lets the user pick
// another logo and edit the lines, and stores both on confirm. The data
// sheet paints the logo from its Picture1, loading the window hidden when
// it is not loaded.
class Form8 : public forms::Form {
public:
    Form8();
    ~Form8() override;

    forms::Label Label2{*this, "Label2"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command3{*this, "Command3"};
    dialogs::FileDialog CommonDialog1;

    // The logo chosen since the window was loaded, once its picture has loaded; "" until then.
    QString Firmenlogo_pfad_neu;

    void Form_Load();
    void Form8_Beschriftungen_setzen();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text_Change(int line);
    void Text_KeyPress(int line, std::int16_t& keyAscii);

private:
    void buildFromDesign();
    void place();
    void prepareFileDialog();
    forms::TextBox& addressBox(int line);

    // What each address box shows, renewed at every change.
    std::array<QString, 3> addressCopies_;
};

// The one logo window, created on first reference and anew after it was unloaded.
forms::FormSlot<Form8>& form8Slot();

// The text of the box the logo button shows for an error other than a cancel.
QString logoErrorText(int number);

}  // namespace zelvik
