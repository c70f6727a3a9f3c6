#include "app/form1_handlers.h"

#include "main_window/input_keys.h"

// The keys of the data sheet's input boxes and of the type and shape lists.
namespace zelvik::app::form1_handlers {

void InputBox_KeyPress(Form1& form, forms::TextBox& box, std::int16_t& KeyAscii) {
    field_panel::Eingabetaste_behandeln(form, box, KeyAscii);
}

void Text22_KeyPress(Form1& form, std::int16_t Index, std::int16_t& KeyAscii) {
    field_panel::Eingabetaste_behandeln(form, form.Text22(Index), KeyAscii);
}

void Combo3_KeyPress(Form1& form, std::int16_t& KeyAscii) {
    field_panel::Eingabetaste_behandeln(form, form.Combo3, KeyAscii);
}

void Combo2_KeyPress(Form1& form, std::int16_t& KeyAscii) {
    field_panel::Eingabetaste_behandeln(form, form.Combo2, KeyAscii);
}

}  // namespace zelvik::app::form1_handlers
