#pragma once

#include "editing/password_window.h"
#include "platform/forms/form_slot.h"

// The password entry window in front of every record change and of switching
// the protection off. Its caller sets Passwort_aktion and shows it modally;
// a correct password runs the pending action while the window is on screen.
namespace zelvik {

class Form3 : public editing::PasswordWindow {
public:
    Form3();

    // Captions and the place over the main window.
    void Form_Load() override;
    // The password file is read at every activation: a change applies at once.
    void Form_Activate() override;
    void Befehl1_Click() override;
    // Clears Passwort_aktion.
    void Befehl2_Click() override;
    void Form3_Beschriftungen_setzen();
};

forms::FormSlot<Form3>& form3Slot();

}  // namespace zelvik

namespace zelvik::editing {

// OK of the entry window. A correct password runs the pending action
// (1 and 3 edit mode, 2 the deletion, 10 the protection off for the session),
// each of which unloads the window; a wrong one is reported and closes it,
// unless a password change was left unfinished, when the window stays open.
// Passwort_aktion keeps its value.
void passwort_pruefen();

}  // namespace zelvik::editing
