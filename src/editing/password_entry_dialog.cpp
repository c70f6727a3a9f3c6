#include "editing/password_entry_dialog.h"

#include "core/program_state.h"
#include "editing/edit_mode.h"
#include "editing/password_file.h"
#include "editing/record_removal.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"

namespace zelvik {

namespace {

constexpr editing::PasswordWindow::Design kDesign{
    {50, 120, 3700, 555},
    {300, 600, 3100, 480},
    {300, 1250, 1395, 375},
    {1980, 1250, 1455, 375},
};

constexpr editing::PasswordWindow::Texts kGerman{
    "Passwort - Eingabe", "Geben Sie das Passwort zum Ändern von Seildaten ein :", "OK", "Abbrechen"};
constexpr editing::PasswordWindow::Texts kEnglish{
    "Enter password", "Enter the password for modifying of conductor data :", "OK", "Cancel"};

constexpr editing::LanguageBox kProtectionOff{
    "Der Passwortschutz ist für die aktuelle Sitzung ausgeschaltet!", "Passwort deaktiviert",
    "Password protection is now deactivated for this session!", "Password deactivated",
};

// Pending actions after a correct password.
constexpr std::int16_t kAdd = 1;
constexpr std::int16_t kRemove = 2;
constexpr std::int16_t kModify = 3;
constexpr std::int16_t kProtectionOffAction = 10;

void switchProtectionOff() {
    core::state().Passwortschutz_aus = core::flag::True;
    editing::showInInterfaceLanguage(kProtectionOff, dialogs::box::Information);
    form3Slot().unload();
}

void runPendingAction() {
    switch (core::state().Passwort_aktion) {
    case kAdd:
    case kModify: editing::Aenderungsmodus_starten(); break;
    case kRemove: editing::seil_entfernen(); break;
    case kProtectionOffAction: switchProtectionOff(); break;
    default: break;
    }
}

}  // namespace

Form3::Form3() : editing::PasswordWindow(QStringLiteral("Form3"), kDesign, kGerman) {}

void Form3::Form_Load() {
    Form3_Beschriftungen_setzen();
    place();
}

void Form3::Form3_Beschriftungen_setzen() { setTexts(kGerman, kEnglish); }

void Form3::Form_Activate() {
    editing::passwort_einlesen();
    focusEntry();
}

void Form3::Befehl1_Click() { editing::passwort_pruefen(); }

void Form3::Befehl2_Click() {
    core::state().Passwort_aktion = 0;
    unload();
}

forms::FormSlot<Form3>& form3Slot() {
    static forms::FormSlot<Form3> slot;
    return slot;
}

}  // namespace zelvik

namespace zelvik::editing {

void passwort_pruefen() {
    core::ProgramState& s = core::state();
    s.Passwort_gespeichert = Trim(s.Passwort_gespeichert);
    s.Passwort_eingabe = Trim(s.Passwort_eingabe);
    if (s.Passwort_eingabe == s.Passwort_gespeichert) return runPendingAction();
    if (s.Passwort_schritt != 0) return;
    reportWrongPassword();
    form3Slot().unload();
}

}  // namespace zelvik::editing
