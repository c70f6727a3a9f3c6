/*
 * Builds and runs the info window, which shows the logo, product name, title, version and
 * compilation date and has one button to close it. The constructor places the controls from
 * kDesign with German captions, Form_Load sets the button text for the interface language and
 * positions the window, and Form_Activate fills in the product texts from the program state. Those
 * texts are reached through member pointers, so they are read when the window comes up, not when
 * the tables are built.
 */
#include "main_window/info_window.h"

#include "core/form_centring.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/product_logo.h"

namespace zelvik {

namespace {

constexpr int kClientWidth = 4605;
constexpr int kClientHeight = 8610;
constexpr int kWindowModeShiftRight = 100;
constexpr int kWindowModeShiftDown = 300;
constexpr int kFullScreenShiftDown = 150;
constexpr forms::Colour kDarkGrey = 0x404040;
constexpr forms::Colour kLightGrey = 0xC0C0C0;

enum class Face { Dialog, Title, Name };

// The name must be that of an existing control of the form, because buildFromDesign() looks it up
// and uses the result directly.
struct DesignRow {
    const char* name;
    const char* container;  // nullptr: the window itself
    forms::Bounds bounds;
    Face face;
    forms::Colour foreColour;
    const char* caption;  // nullptr: none (picture boxes)
};

// Label2 and Label12 show the same text 20 units apart in both directions, light grey and dark
// grey, which gives the name a shadow. They need the same caption at all times, so Form_Activate
// sets both.
constexpr DesignRow kDesign[] = {
    {"Picture1", nullptr, {0, 0, 4600, 1315}, Face::Dialog, forms::colour::WindowText, nullptr},
    {"Picture3", "Picture1", {360, 240, 3975, 735}, Face::Dialog, forms::colour::WindowText, nullptr},
    {"Picture2", nullptr, {50, 3660, 4485, 135}, Face::Dialog, forms::colour::WindowText, nullptr},
    {"Befehl1", nullptr, {450, 7600, 3700, 492}, Face::Dialog, forms::colour::ButtonText, "&Zurück"},
    {"Label4", nullptr, {0, 2260, 4605, 875}, Face::Title, kDarkGrey, "Seil- und Stromschienen-Datenbank Version x.y"},
    {"Label2", nullptr, {30, 1540, 4605, 600}, Face::Name, kLightGrey, "Plendor V.X.y"},
    {"Label7", nullptr, {105, 3440, 4380, 255}, Face::Dialog, kDarkGrey, "Compilierungsdatum: "},
    {"Label12", nullptr, {50, 1560, 4605, 600}, Face::Name, kDarkGrey, "Plendor V.X.y"},
};

// Dialog rows keep the default font; the other two share Arial italic and differ only in size.
forms::FontSpec fontFor(Face face) {
    forms::FontSpec font;
    if (face == Face::Dialog) return font;
    font.name = QStringLiteral("Arial");
    font.italic = true;
    font.size = face == Face::Title ? 12.0 : 26.25;
    return font;
}

// The texts of one interface language; the product texts are those fixed at start.
struct LanguageTexts {
    const char* back;
    const char* dateLabel;
    QString core::ProgramState::*name;
    QString core::ProgramState::*title;
    QString core::ProgramState::*version;
};

constexpr LanguageTexts kGerman{"Zurück", "Compilierungsdatum: ", &core::ProgramState::Programmname_DE,
                                &core::ProgramState::Programmtitel_DE, &core::ProgramState::Versionstext_DE};
constexpr LanguageTexts kEnglish{"Back", "Date of compilation: ", &core::ProgramState::Programmname_EN,
                                 &core::ProgramState::Programmtitel_EN, &core::ProgramState::Versionstext_EN};

// For a language code other than 1 or 2 the result is null, and the callers then leave the
// captions from the design in place.
const LanguageTexts* interfaceTexts() {
    switch (core::state().Sprache_Benutzeroberflaeche) {
    case 1: return &kGerman;
    case 2: return &kEnglish;
    default: return nullptr;
    }
}

}  // namespace

Form2::Form2() : forms::Form(QStringLiteral("Form2")) {
    setCaption(QStringLiteral("Info..."));
    setBorderStyle(forms::FormBorder::FixedDialog);
    setBackColor(forms::colour::White);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    setTabOrder({&Befehl1});
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    Befehl1.onClick = [this] { Befehl1_Click(); };
    setCancelControl(&Befehl1);
}

// Unloads while the controls and callbacks of Form2 still exist; by the time the base class
// destructor runs, they are already destroyed.
Form2::~Form2() { forceUnload(); }

void Form2::buildFromDesign() {
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        if (row.container != nullptr) control.placeIn(*findControl(QString::fromLatin1(row.container)));
        control.setBounds(row.bounds);
        control.setFont(fontFor(row.face));
        control.setForeColor(row.foreColour);
        // Captions are read as UTF-8 because of their umlauts; the control names are plain ASCII,
        // so Latin-1 is enough for them.
        if (row.caption != nullptr) control.setCaption(QString::fromUtf8(row.caption));
        if (auto* label = dynamic_cast<forms::Label*>(&control)) {
            label->setAlignment(forms::Alignment::Center);
            label->setBackStyle(forms::BackStyle::Transparent);
        }
    }
    Picture1.setBackColor(forms::colour::WindowBackground);
    Picture2.setBackColor(forms::colour::White);
    Picture3.setPicture(productLogo());
}

void Form2::Form_Load() {
    Beschriftungen_setzen();
    place();
}

void Form2::Beschriftungen_setzen() {
    const LanguageTexts* texts = interfaceTexts();
    if (texts == nullptr) return;
    setCaption(QStringLiteral("Info..."));
    Befehl1.setCaption(QString::fromUtf8(texts->back));
}

// With Vollbild_Option at 2 the window is centred over the main window and then shifted. For a
// main window 20000 wide at left 0 and an info window 4605 wide, the left edge is 15395 / 2 + 0 +
// 100 = 7797.5.
void Form2::place() {
    if (core::state().Vollbild_Option == 2) {
        const Form1& main = form1();
        // True division: the window keeps the half twip an odd difference leaves.
        setExactLeft((main.width() - width()) / 2.0 + main.left() + kWindowModeShiftRight);
        setExactTop((main.height() - height()) / 2.0 + main.top() + kWindowModeShiftDown);
        return;
    }
    Form_vertikal_zentrieren(*this);
    Form_horizontal_zentrieren(*this);
    // The shift starts from the centred position, so it has to follow the centring calls.
    setTop(top() + kFullScreenShiftDown);
}

void Form2::Form_Activate() {
    if (const LanguageTexts* texts = interfaceTexts()) {
        const core::ProgramState& s = core::state();
        // The arrow binds tighter than .*, so this first takes the member pointer from texts and
        // then reads that member of s.
        Label2.setCaption(s.*texts->name);
        Label12.setCaption(s.*texts->name);
        Label7.setCaption(QString::fromUtf8(texts->dateLabel) + s.Compilierungsdatum);
        Label4.setCaption(s.*texts->title + QLatin1Char(' ') + s.*texts->version);
    }
    // Stands outside the language check, so it replaces the title "Info..." set earlier whatever
    // the language code.
    setCaption(QStringLiteral("Info"));
    Befehl1.setFocus();
}

void Form2::Befehl1_Click() { unload(); }

// The slot is created on the first call and shared by all callers, so they all reach the info
// window through the same one.
forms::FormSlot<Form2>& form2Slot() {
    static forms::FormSlot<Form2> slot;
    return slot;
}

}  // namespace zelvik
