#include "editing/password_window.h"

#include "core/form_centring.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"
#include "platform/forms/key_codes.h"

namespace zelvik::editing {

namespace {

constexpr int kClientWidth = 3750;
constexpr int kClientHeight = 1725;
constexpr int kEntryLength = 12;

constexpr LanguageBox kWrongPassword{
    "Das eingegebene Passwort ist nicht korrekt !", "Falsches Passwort",
    "The entered password is not correct !", "Incorrect password",
};

void applyTexts(PasswordWindow& window, const PasswordWindow::Texts& texts) {
    window.setCaption(QString::fromUtf8(texts.window));
    window.Bezeichnung1.setCaption(QString::fromUtf8(texts.prompt));
    window.Befehl1.setCaption(QString::fromUtf8(texts.ok));
    window.Befehl2.setCaption(QString::fromUtf8(texts.cancel));
}

}  // namespace

PasswordWindow::PasswordWindow(QString name, const Design& design, const Texts& designTexts)
    : forms::Form(std::move(name)) {
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    Bezeichnung1.setBounds(design.prompt);
    Text1.setBounds(design.entry);
    Befehl1.setBounds(design.ok);
    Befehl2.setBounds(design.cancel);
    applyTexts(*this, designTexts);
    Text1.setMaxLength(kEntryLength);
    Text1.setPasswordChar(QLatin1Char('*'));
    setTabOrder({&Text1, &Befehl1, &Befehl2});
    onLoad = [this] {
        core::state().Passwort_eingabe.clear();
        Form_Load();
    };
    onActivate = [this] { Form_Activate(); };
    onUnload = [](std::int16_t&) { core::state().Passwort_eingabe.clear(); };
    Text1.onChange = [this] { Text1_Change(); };
    Text1.onKeyPress = [this](std::int16_t& key) { Text1_KeyPress(key); };
    Befehl1.onClick = [this] { Befehl1_Click(); };
    Befehl2.onClick = [this] { Befehl2_Click(); };
    setCancelControl(&Befehl2);
}

PasswordWindow::~PasswordWindow() { forceUnload(); }

void PasswordWindow::Text1_Change() { core::state().Passwort_eingabe = LCase(Text1.text()); }

// The box itself takes nothing the password file's code page cannot hold.
void PasswordWindow::Text1_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == forms::keycode::Enter) return Befehl1.click();
}

void PasswordWindow::setTexts(const Texts& german, const Texts& english) {
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (language == 1) applyTexts(*this, german);
    if (language == 2) applyTexts(*this, english);
}

void PasswordWindow::place() { centreDialog(*this, form1()); }

void PasswordWindow::focusEntry() {
    if (Text1.canTakeFocus()) Text1.setFocus();
}

void showInInterfaceLanguage(const LanguageBox& box, int style) {
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (language == 1) dialogs::MsgBox(QString::fromUtf8(box.germanText), style, QString::fromUtf8(box.germanTitle));
    if (language == 2) dialogs::MsgBox(QString::fromUtf8(box.englishText), style, QString::fromUtf8(box.englishTitle));
}

void reportWrongPassword() { showInInterfaceLanguage(kWrongPassword, dialogs::box::Critical); }

}  // namespace zelvik::editing
