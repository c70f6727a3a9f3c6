#include "app/language_start.h"

#include "app/language_dialog.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/step_runner.h"

namespace zelvik::app {

namespace {

struct ButtonCaptions {
    std::int16_t language;
    const char* ok;
    const char* cancel;
};

constexpr ButtonCaptions kButtonCaptions[] = {
    {1, "OK", "Abbrechen"},
    {2, "OK", "Cancel"},
};

frm_languageselect& dialog() { return languageDialogSlot()(); }

void selectStoredLanguage() {
    switch (core::state().Sprache_Benutzeroberflaeche) {
    case 1:
        dialog().Option1.setValue(false);
        dialog().Option2.setValue(true);
        break;
    case 2:
        dialog().Option1.setValue(true);
        dialog().Option2.setValue(false);
        break;
    default:
        break;
    }
}

void labelButtons() {
    for (const ButtonCaptions& row : kButtonCaptions) {
        if (row.language != core::state().Sprache_Benutzeroberflaeche) continue;
        dialog().OkButton.setCaption(QString::fromLatin1(row.ok));
        dialog().CancelButton.setCaption(QString::fromLatin1(row.cancel));
    }
}

void showOrDrop(bool programmstart) {
    if (core::state().ShowDialog_Flag != core::flag::False || !programmstart)
        dialog().show(forms::ShowMode::Modal);
    else
        languageDialogSlot().unload();
}

// The choice takes effect here; one the store could not keep holds for this run.
void readShowDialogAgain() {
    core::ProgramState& s = core::state();
    s.ShowDialog_Flag = core::settings::readShowDialogFlag();
    const UnsavedLanguageChoice unsaved = takeUnsavedLanguageChoice();
    if (unsaved.language) s.Sprache_Benutzeroberflaeche = *unsaved.language;
    if (unsaved.showDialog) s.ShowDialog_Flag = *unsaved.showDialog;
}

}  // namespace

void S01_errhandler_Start_Sprachauswahl(bool programmstart) {
    const core::StepsOutcome outcome = core::runNumberedSteps(
        core::ErrorTrap::withBlank(QStringLiteral("Main_modul"), QStringLiteral("S01_errhandler_Start_Sprachauswahl")),
        {
            {10, [] { dialog(); }},
            {12, [] { core::state().Sprache_Benutzeroberflaeche = core::settings::readInterfaceLanguage(); }},
            {18, [] { selectStoredLanguage(); }},
            {20, [] { core::state().ShowDialog_Flag = core::settings::readShowDialogFlag(); }},
            {21, [] { dialog().chkShowOnStartup.setValue(core::state().ShowDialog_Flag != core::flag::False ? 1 : 0); }},
            {27, [] { labelButtons(); }},
            {32, [programmstart] { showOrDrop(programmstart); }},
            {34, [] { core::state().Sprache_Benutzeroberflaeche = core::settings::readInterfaceLanguage(); }},
            {35, [] { readShowDialogAgain(); }},
        });
    // Left early, the dialog would stay loaded unseen.
    if (outcome == core::StepsOutcome::Left) languageDialogSlot().unload();
}

}  // namespace zelvik::app
