#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QString>

#include <cstdint>

namespace zelvik::editing {

// What the two password windows share: a prompt, an entry box of at most 12
// characters shown as "*", OK and Cancel; centred over the main window in
// window mode, else on the screen. Passwort_eingabe follows the box in lower
// case, and is "" whenever the window loads or unloads, so that only what is
// typed into the open window counts. The box takes no character the password
// file cannot hold.
class PasswordWindow : public forms::Form {
public:
    ~PasswordWindow() override;

    forms::Label Bezeichnung1{*this, "Bezeichnung1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton Befehl1{*this, "Befehl1"};
    forms::CommandButton Befehl2{*this, "Befehl2"};

    virtual void Form_Load() = 0;
    virtual void Form_Activate() = 0;
    void Text1_Change();
    // Enter presses OK.
    void Text1_KeyPress(std::int16_t& KeyAscii);
    virtual void Befehl1_Click() = 0;
    virtual void Befehl2_Click() = 0;

    struct Design {
        forms::Bounds prompt;
        forms::Bounds entry;
        forms::Bounds ok;
        forms::Bounds cancel;
    };
    struct Texts {
        const char* window;
        const char* prompt;
        const char* ok;
        const char* cancel;
    };

protected:
    PasswordWindow(QString name, const Design& design, const Texts& designTexts);

    // The texts of the interface language; another language keeps the design texts.
    void setTexts(const Texts& german, const Texts& english);

    // In window mode over the main window, otherwise in the screen's middle.
    void place();
    void focusEntry();
};

// A box in the interface language: its text and title in German and English.
struct LanguageBox {
    const char* germanText;
    const char* germanTitle;
    const char* englishText;
    const char* englishTitle;
};

// Shows the box in the interface language; nothing for another language.
void showInInterfaceLanguage(const LanguageBox& box, int style);

// The message of a password that does not match, with the critical icon.
void reportWrongPassword();

}  // namespace zelvik::editing
