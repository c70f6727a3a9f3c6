#pragma once

#include "editing/password_window.h"
#include "platform/forms/form_slot.h"

#include <cstdint>

// The password change: the current password, the new one, the new one again;
// one entry box and OK for the three steps in Passwort_schritt.
namespace zelvik {

class Form4 : public editing::PasswordWindow {
public:
    Form4();

    // Captions of step 0 and the place over the main window.
    void Form_Load() override;
    // Reads the password file and starts again at step 0.
    void Form_Activate() override;
    void Befehl1_Click() override;
    // Passwort_schritt stays until the window is next activated.
    void Befehl2_Click() override;
    void Form4_Beschriftungen_setzen();

    // The prompt of a step in the interface language; unchanged for another language.
    void showStepPrompt(std::int16_t schritt);
};

forms::FormSlot<Form4>& form4Slot();

}  // namespace zelvik

namespace zelvik::editing {

// OK of the change window, one step per press: a correct current password
// asks for the new one, any new one for its confirmation; an equal
// confirmation is written to the password file. A wrong current password, a
// different confirmation and a file that cannot be written end the change
// with a message and leave the file as it was.
void passwort_aendern();

}  // namespace zelvik::editing
