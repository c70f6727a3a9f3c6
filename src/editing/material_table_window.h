#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"

#include <cstdint>

namespace zelvik {

// The material table: a grid of 18 materials with their six values, an option
// button a material, a legend and notes below. It stays open beside the main
// window and writes the chosen material's values into the conductor or core
// material boxes by Materialtabelle_Modus, read when its button is pressed.
class Form1b : public forms::Form {
public:
    Form1b();
    ~Form1b() override;

    // Grid cells by line and column (see gridCell), the legend and the notes.
    forms::ControlArray<forms::Label> Label1{*this, "Label1"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};

    // The grid's cell: line 0 the headings, 1 the units, 2 on the materials and
    // group headings in order; column 0 the option buttons, 1 the names, 2 to 7 the values.
    forms::Label& gridCell(int line, int column) const;
    // The legend's two texts, then the three notes.
    forms::Label& note(int number) const;

    void Form_Load();
    // The caption follows the mode at every activation.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void Form1b_Beschriftungen_setzen();

private:
    void buildFromDesign();
    void buildGrid();
    void buildNotes();
    void place();
    // The option of the selected row, 0 when none is selected.
    int selectedOption() const;
    void takeOver(std::int16_t mode, int option);
};

forms::FormSlot<Form1b>& form1bSlot();

}  // namespace zelvik

namespace zelvik::editing {

// A material button of the main window (Index 1 conductor, 2 core material):
// the take-over while an edit lasts, viewing otherwise; the window is shown
// beside the main window, or brought to the front with the new mode.
void Materialtabelle_zeigen(std::int16_t index);

}  // namespace zelvik::editing
