#include "app/language_start.h"

#include "app/language_dialog.h"
#include "app/program_state.h"
#include "app/settings.h"
#include "app/step_runner.h"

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
    switch (state().Sprache_Benutzeroberflaeche) {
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
        if (row.language != state().Sprache_Benutzeroberflaeche) continue;
        dialog().OkButton.setCaption(QString::fromLatin1(row.ok));
        dialog().CancelButton.setCaption(QString::fromLatin1(row.cancel));
    }
}

void showOrDrop(bool programmstart) {
    if (state().ShowDialog_Flag != flag::False || !programmstart)
        dialog().show(forms::ShowMode::Modal);
    else
        languageDialogSlot().unload();
}

// The choice takes effect here; one the store could not keep holds for this run.
void readShowDialogAgain() {
    ProgramState& s = state();
    s.ShowDialog_Flag = settings::readShowDialogFlag();
    const UnsavedLanguageChoice unsaved = takeUnsavedLanguageChoice();
    if (unsaved.language) s.Sprache_Benutzeroberflaeche = *unsaved.language;
    if (unsaved.showDialog) s.ShowDialog_Flag = *unsaved.showDialog;
}

}  // namespace

void S01_errhandler_Start_Sprachauswahl(bool programmstart) {
    const StepsOutcome outcome = runNumberedSteps(
        ErrorTrap::withBlank(QStringLiteral("Main_modul"), QStringLiteral("S01_errhandler_Start_Sprachauswahl")),
        {
            {10, [] { dialog(); }},
            {12, [] { state().Sprache_Benutzeroberflaeche = settings::readInterfaceLanguage(); }},
            {18, [] { selectStoredLanguage(); }},
            {20, [] { state().ShowDialog_Flag = settings::readShowDialogFlag(); }},
            {21, [] { dialog().chkShowOnStartup.setValue(state().ShowDialog_Flag != flag::False ? 1 : 0); }},
            {27, [] { labelButtons(); }},
            {32, [programmstart] { showOrDrop(programmstart); }},
            {34, [] { state().Sprache_Benutzeroberflaeche = settings::readInterfaceLanguage(); }},
            {35, [] { readShowDialogAgain(); }},
        });
    // Left early, the dialog would stay loaded unseen.
    if (outcome == StepsOutcome::Left) languageDialogSlot().unload();
}

}  // namespace zelvik::app
