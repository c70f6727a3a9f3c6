#include "editing/password_change_dialog.h"

#include "core/program_state.h"
#include "editing/password_file.h"
#include "platform/basic/conversions.h"
#include "platform/basic/record_file.h"
#include "platform/basic/text_encoding.h"
#include "platform/dialogs/message_box.h"

namespace zelvik {

namespace {

constexpr editing::PasswordWindow::Design kDesign{
    {0, 75, 3735, 435},
    {300, 600, 3050, 435},
    {300, 1250, 1395, 375},
    {1980, 1250, 1395, 375},
};

struct StepPrompt {
    const char* german;
    const char* english;
};

constexpr StepPrompt kStepPrompts[] = {
    {"Geben Sie das bisherige Passwort ein :", "Enter the presently valid password :"},
    {"Geben Sie das neue Passwort ein: ", "Enter the new password: "},
    {"Geben Sie das neue Passwort zur Bestätigung ein zweites Mal ein :",
     "Enter the new password a second time for confirmation: "},
};

constexpr const char* kGermanTitle = "Passwort-Änderung";
constexpr const char* kEnglishTitle = "Change password";

constexpr editing::PasswordWindow::Texts kGerman{kGermanTitle, kStepPrompts[0].german, "OK", "Abbrechen"};
constexpr editing::PasswordWindow::Texts kEnglish{kEnglishTitle, kStepPrompts[0].english, "OK", "Cancel"};

constexpr editing::LanguageBox kNewPasswordValid{
    "Das neue Passwort ist nun gültig !", kGermanTitle, "The new password is valid from now !", kEnglishTitle};

struct TwoPartMessage {
    const char* first;
    const char* second;
};

constexpr TwoPartMessage kGermanMismatch{"Zweite Eingabe des neuen Passwortes\r\n",
                                         "stimmt nicht mit der ersten Eingabe überein !"};
constexpr TwoPartMessage kEnglishMismatch{"Second input for the new password\r\n",
                                          "is not equal to the first input of the new password !"};
constexpr TwoPartMessage kGermanUnsaved{"Das neue Passwort konnte nicht gespeichert werden:\r\n", ""};
constexpr TwoPartMessage kEnglishUnsaved{"The new password could not be saved:\r\n", ""};

// A critical box whose text starts in Meldungstext; nothing for another language.
void reportInTwoParts(const TwoPartMessage& german, const TwoPartMessage& english, const QString& between) {
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    const TwoPartMessage& message = language == 1 ? german : english;
    s.Meldungstext = QString::fromUtf8(message.first);
    dialogs::MsgBox(s.Meldungstext + between + QString::fromUtf8(message.second), dialogs::box::Critical,
                    QString::fromUtf8(language == 1 ? kGermanTitle : kEnglishTitle));
}

void askForStep(Form4& window, std::int16_t schritt) {
    window.showStepPrompt(schritt);
    core::state().Passwort_schritt = schritt;
    window.Text1.setText(QString());
    if (window.Text1.canTakeFocus()) window.Text1.setFocus();
}

void finish() {
    core::state().Passwort_schritt = 0;
    form4Slot().unload();
}

void storeNewPassword() {
    core::ProgramState& s = core::state();
    s.Passwort_neu = s.Passwort_neu2;
    const QByteArray record = editing::passwordRecord(s.Passwort_neu);
    s.Passwortsatz = fromWindows1252(record);
    s.Passwortdatei_pfad = editing::passwordFilePath();
    if (writeFirstRecord(s.Passwortdatei_pfad, record)) {
        s.Passwort_schritt = 0;
        editing::showInInterfaceLanguage(kNewPasswordValid, dialogs::box::Information);
    } else {
        reportInTwoParts(kGermanUnsaved, kEnglishUnsaved, s.Passwortdatei_pfad);
    }
    finish();
}

void confirm() {
    core::ProgramState& s = core::state();
    s.Passwort_neu2 = s.Passwort_eingabe;
    if (s.Passwort_neu2 == s.Passwort_neu1) return storeNewPassword();
    reportInTwoParts(kGermanMismatch, kEnglishMismatch, QString());
    finish();
}

}  // namespace

Form4::Form4() : editing::PasswordWindow(QStringLiteral("Form4"), kDesign, kGerman) {}

void Form4::Form_Load() {
    Form4_Beschriftungen_setzen();
    place();
}

void Form4::Form4_Beschriftungen_setzen() { setTexts(kGerman, kEnglish); }

void Form4::showStepPrompt(std::int16_t schritt) {
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (schritt < 0 || schritt > 2 || (language != 1 && language != 2)) return;
    const StepPrompt& prompt = kStepPrompts[schritt];
    Bezeichnung1.setCaption(QString::fromUtf8(language == 1 ? prompt.german : prompt.english));
}

void Form4::Form_Activate() {
    editing::passwort_einlesen();
    focusEntry();
    core::state().Passwort_schritt = 0;
}

void Form4::Befehl1_Click() { editing::passwort_aendern(); }

void Form4::Befehl2_Click() { unload(); }

forms::FormSlot<Form4>& form4Slot() {
    static forms::FormSlot<Form4> slot;
    return slot;
}

}  // namespace zelvik

namespace zelvik::editing {

void passwort_aendern() {
    core::ProgramState& s = core::state();
    s.Passwort_gespeichert = Trim(s.Passwort_gespeichert);
    s.Passwort_eingabe = Trim(s.Passwort_eingabe);
    Form4& window = form4Slot()();
    switch (s.Passwort_schritt) {
    case 0:
        if (s.Passwort_eingabe == s.Passwort_gespeichert) return askForStep(window, 1);
        reportWrongPassword();
        window.unload();
        return;
    case 1:
        s.Passwort_neu1 = s.Passwort_eingabe;
        return askForStep(window, 2);
    case 2: return confirm();
    default: return;
    }
}

}  // namespace zelvik::editing
