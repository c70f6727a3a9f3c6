#include "print/logo_dialog.h"

#include "core/form_centring.h"
#include "core/form_captions.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "platform/dialogs/message_box.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/load_picture.h"
#include "platform/profile/profile_file.h"

namespace zelvik {

namespace {

using core::settings::IniKey;

constexpr int kClientWidth = 7425;
constexpr int kClientHeight = 4800;
constexpr int kAddressLength = 40;
// Offsets from the main window's centre in window mode, and below the screen's centre otherwise.
constexpr double kRightOfCentre = 100;
constexpr double kBelowCentre = 300;
constexpr int kBelowScreenCentre = 150;

struct DesignRow {
    const char* name;
    forms::Bounds bounds;
    int tabIndex;
    const char* caption;  // nullptr: no caption
};

constexpr DesignRow kDesign[] = {
    {"Label2", {200, 150, 4000, 200}, 2, "Firmenlogo:"},
    {"Picture1", {200, 400, 7000, 1395}, 8, nullptr},
    {"Command2", {1900, 2150, 2300, 375}, 6, "Firmenlogo ändern"},
    {"Label1", {200, 2650, 4000, 200}, 1, "Firmenanschrift:"},
    {"Text1", {200, 2900, 5500, 330}, 3, nullptr},
    {"Text2", {200, 3300, 5500, 330}, 4, nullptr},
    {"Text3", {200, 3700, 5500, 330}, 5, nullptr},
    {"Command1", {200, 4200, 2340, 375}, 0, "Änderungen bestätigen"},
    {"Command3", {2760, 4200, 1695, 375}, 7, "&Zurück"},
};

constexpr core::FormCaption kCaptions[] = {
    {nullptr, "Firmenlogo anzeigen u. ändern", "Modify company logo and address"},
    {"Command1", "Änderungen bestätigen", "Confirm changes"},
    {"Command2", "Firmenlogo ändern", "Change company logo"},
    {"Command3", "Zurück", "Back"},
    {"Label1", "Firmenanschrift:", "Company address:"},
    {"Label2", "Firmenlogo:", "Company logo:"},
};

struct FileDialogTexts {
    const char* title;
    const char* filterLabel;
};

constexpr FileDialogTexts kGermanDialog{"Verzeichnis für Firmenlogo-Bitmap festlegen ...", "bmp-Dateien (*.bmp)"};
constexpr FileDialogTexts kEnglishDialog{"Select path and file name for company-logo bitmap ...", "bmp-files (*.bmp)"};

constexpr IniKey kAddressKeys[] = {IniKey::Firmenadresse1, IniKey::Firmenadresse2, IniKey::Firmenadresse3};

QString* addressLine(int line) {
    core::ProgramState& s = core::state();
    QString* lines[] = {&s.Firmenadresse_Zeile1, &s.Firmenadresse_Zeile2, &s.Firmenadresse_Zeile3};
    return lines[line];
}

}  // namespace

Form8::Form8() : forms::Form(QStringLiteral("Form8")) {
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    setCancelControl(&Command3);
    for (int line = 0; line < 3; ++line) {
        addressBox(line).onChange = [this, line] { Text_Change(line); };
        addressBox(line).onKeyPress = [this, line](std::int16_t& key) { Text_KeyPress(line, key); };
    }
}

Form8::~Form8() { forceUnload(); }

forms::TextBox& Form8::addressBox(int line) {
    forms::TextBox* boxes[] = {&Text1, &Text2, &Text3};
    return *boxes[line];
}

void Form8::buildFromDesign() {
    setCaption(QString::fromUtf8(kCaptions[0].german));
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        control.setBounds(row.bounds);
        if (row.caption != nullptr) control.setCaption(QString::fromUtf8(row.caption));
    }
    setTabOrderFromDesign(kDesign);
    forms::FontSpec heading;
    heading.bold = true;
    Label1.setFont(heading);
    Label2.setFont(heading);
    Picture1.setBackColor(forms::colour::White);
    for (int line = 0; line < 3; ++line) addressBox(line).setMaxLength(kAddressLength);
}

void Form8::Form_Load() {
    Form8_Beschriftungen_setzen();
    // A logo that cannot be loaded, whatever the reason, leaves the box empty:
    // the address lines still have to show, or confirm would erase them.
    try {
        Picture1.setPicture(forms::LoadPicture(core::state().Firmenlogo_pfad));
    } catch (const NumberedError&) {
        Picture1.clearPicture();
    }
    for (int line = 0; line < 3; ++line) addressBox(line).setText(Trim(*addressLine(line)));
    for (int line = 0; line < 3; ++line) addressCopies_[line] = addressBox(line).text();
    place();
}

void Form8::Form8_Beschriftungen_setzen() { core::setFormCaptions(*this, kCaptions); }

void Form8::place() {
    if (core::state().Vollbild_Option == 2) {
        const Form1& main = form1();
        setLeft(CLng(main.left() + (main.width() - width()) / 2.0 + kRightOfCentre));
        setTop(CLng(main.top() + (main.height() - height()) / 2.0 + kBelowCentre));
    } else {
        Form_vertikal_zentrieren(*this);
        Form_horizontal_zentrieren(*this);
        setTop(top() + kBelowScreenCentre);
    }
}

void Form8::prepareFileDialog() {
    CommonDialog1.cancelError = true;
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (language == 1 || language == 2) {
        const FileDialogTexts& texts = language == 1 ? kGermanDialog : kEnglishDialog;
        CommonDialog1.dialogTitle = QString::fromUtf8(texts.title);
        CommonDialog1.filter = QString::fromUtf8(texts.filterLabel) + QStringLiteral("|*.bmp");
    }
    CommonDialog1.filterIndex = 1;
    CommonDialog1.defaultExt = QStringLiteral("bmp");
    CommonDialog1.initDir = core::state().Firmenlogo_pfad;
    CommonDialog1.fileName = core::state().Firmenlogo_pfad;
}

void Form8::Command2_Click() {
    try {
        prepareFileDialog();
        CommonDialog1.showSave();
        const QString chosen = CommonDialog1.fileName;
        Picture1.setPicture(forms::LoadPicture(chosen));
        // Pending only once the window shows it: confirm stores what the user saw.
        Firmenlogo_pfad_neu = chosen;
        refresh();
    } catch (const NumberedError& error) {
        if (error.number() == error_number::CancelPressed) return;
        core::state().Meldungstext = logoErrorText(error.number());
        dialogs::MsgBox(core::state().Meldungstext, dialogs::box::Ok + dialogs::box::Critical,
                        QStringLiteral("Unhandled error"));
    }
}

void Form8::Command1_Click() {
    core::ProgramState& s = core::state();
    if (!Firmenlogo_pfad_neu.isEmpty()) s.Firmenlogo_pfad = Firmenlogo_pfad_neu;
    for (int line = 0; line < 3; ++line) *addressLine(line) = addressCopies_[line] + QLatin1Char(' ');
    // One write: another program never finds the new logo beside the old address.
    core::settings::writeIni({{IniKey::Firmenlogo, s.Firmenlogo_pfad},
                              {kAddressKeys[0], profile::ansiLineValue(*addressLine(0))},
                              {kAddressKeys[1], profile::ansiLineValue(*addressLine(1))},
                              {kAddressKeys[2], profile::ansiLineValue(*addressLine(2))}});
}

void Form8::Command3_Click() { unload(); }

void Form8::Text_Change(int line) { addressCopies_[line] = addressBox(line).text(); }

void Form8::Text_KeyPress(int line, std::int16_t& keyAscii) {
    if (keyAscii != forms::keycode::Enter) return;
    forms::Control& next = line < 2 ? static_cast<forms::Control&>(addressBox(line + 1)) : Command1;
    if (next.canTakeFocus()) next.setFocus();
}

forms::FormSlot<Form8>& form8Slot() {
    static forms::FormSlot<Form8> slot;
    return slot;
}

QString logoErrorText(int number) {
    const QString n = integerToText(number);
    return QStringLiteral("Error ") + n + QStringLiteral(" in form8_command2_click \r\n") + QStringLiteral("Error ") + n +
           QStringLiteral(" at row 0 occured.\r\n") + QStringLiteral("Please shut down program and start new\r\n") +
           QStringLiteral("If this occures more often\r\n") + QStringLiteral("then please contact the developer");
}

}  // namespace zelvik
