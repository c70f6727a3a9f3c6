#include "editing/protected_actions.h"

#include "core/program_state.h"
#include "editing/edit_mode.h"
#include "editing/password_change_dialog.h"
#include "editing/password_entry_dialog.h"
#include "editing/record_removal.h"
#include "main_window/form1.h"
#include "platform/dialogs/message_box.h"

namespace zelvik::editing {

namespace {

constexpr std::int16_t kPasswordForRemoval = 2;
constexpr std::int16_t kPasswordForProtectionOff = 10;

constexpr LanguageBox kProtectionOn{
    "Der Passwortschutz ist wieder aktiv!", "Passwort aktiviert",
    "Password protection is activated!", "Password activated",
};

// The password window runs the pending action itself after a correct password.
void runBehindPassword(void (*action)()) {
    if (core::state().Passwortschutz_aus == core::flag::True)
        action();
    else
        form3Slot()().show(forms::ShowMode::Modal);
}

}  // namespace

bool titleShowsQueryResult() { return form1().Bezeichnung57.caption() == core::state().Abfragetabelle_name; }

void Aenderung_anfordern(std::int16_t aenderungsmodus, std::int16_t passwortAktion) {
    if (titleShowsQueryResult()) return;
    core::ProgramState& s = core::state();
    s.Aenderungsmodus = aenderungsmodus;
    s.Passwort_aktion = passwortAktion;
    runBehindPassword(Aenderungsmodus_starten);
}

void Entfernen_anfordern() {
    if (titleShowsQueryResult()) return;
    core::state().Passwort_aktion = kPasswordForRemoval;
    runBehindPassword(seil_entfernen);
}

void Passwortschutz_deaktivieren() {
    core::state().Passwort_aktion = kPasswordForProtectionOff;
    form3Slot()().show(forms::ShowMode::Modal);
}

void Passwortschutz_aktivieren() {
    core::state().Passwortschutz_aus = core::flag::False;
    showInInterfaceLanguage(kProtectionOn, dialogs::box::Information);
}

void Passwort_aendern_zeigen() { form4Slot()().show(forms::ShowMode::Modal); }

}  // namespace zelvik::editing
