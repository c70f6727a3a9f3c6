#include "app/language_dialog.h"

#include "app/flag_pictures.h"
#include "core/form_centring.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "platform/system/program_end.h"

#include <utility>

namespace zelvik {

namespace {

constexpr int kClientWidth = 4305;
constexpr int kClientHeight = 4515;

enum class Font { Plain, Bold, LargeBold };

struct DesignRow {
    const char* name;
    const char* container;  // nullptr: the dialog itself
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    Font font;
    forms::Alignment alignment;
    const char* caption;  // nullptr: none (picture boxes)
};

constexpr DesignRow kDesign[] = {
    {"Picture3", nullptr, -20, 0, 4400, 975, 6, Font::Plain, forms::Alignment::Left, nullptr},
    {"Label1", "Picture3", 0, 120, 4335, 375, 7, Font::Bold, forms::Alignment::Center,
     "Please select your desired language..."},
    {"Label2", "Picture3", 0, 480, 4335, 375, 8, Font::Plain, forms::Alignment::Center,
     "Bitte wählen Sie die gewünschte Sprache..."},
    {"Picture1", nullptr, 400, 1200, 1200, 650, 4, Font::Plain, forms::Alignment::Left, nullptr},
    {"Option1", nullptr, 1800, 1320, 1400, 250, 2, Font::LargeBold, forms::Alignment::Left, "English"},
    {"Label3", nullptr, 2000, 1650, 1000, 250, 9, Font::Plain, forms::Alignment::Center, "Englisch"},
    {"Picture2", nullptr, 400, 2100, 1200, 750, 5, Font::Plain, forms::Alignment::Left, nullptr},
    {"Option2", nullptr, 1800, 2220, 1400, 250, 3, Font::LargeBold, forms::Alignment::Left, "German"},
    {"Label4", nullptr, 2000, 2540, 1000, 250, 10, Font::Plain, forms::Alignment::Center, "Deutsch"},
    {"OkButton", nullptr, 400, 3120, 1500, 380, 0, Font::Plain, forms::Alignment::Center, "OK"},
    {"CancelButton", nullptr, 2200, 3120, 2000, 380, 12, Font::Plain, forms::Alignment::Center, "Cancel / Abbrechen"},
    {"chkShowOnStartup", nullptr, 400, 3820, 3855, 252, 1, Font::Bold, forms::Alignment::Left,
     "Show this dialog when program starts"},
    {"Label5", nullptr, 650, 4160, 3405, 255, 11, Font::Plain, forms::Alignment::Center,
     "Sprachauswahl beim Programmstart anzeigen"},
};

forms::FontSpec fontFor(Font font) {
    forms::FontSpec spec;
    spec.bold = font != Font::Plain;
    if (font == Font::LargeBold) spec.size = 9.75;
    return spec;
}

UnsavedLanguageChoice& unsavedChoice() {
    static UnsavedLanguageChoice choice;
    return choice;
}

}  // namespace

frm_languageselect::frm_languageselect() : forms::Form(QStringLiteral("frm_languageselect")) {
    setCaption(QStringLiteral("Select Language"));
    setBorderStyle(forms::FormBorder::FixedDialog);
    setClientSize(kClientWidth, kClientHeight);
    buildFromDesign();
    onLoad = [this] { Form_Load(); };
    OkButton.onClick = [this] { OkButton_Click(); };
    CancelButton.onClick = [this] { CancelButton_Click(); };
    Picture1.onClick = [this] { Picture1_Click(); };
    Picture2.onClick = [this] { Picture2_Click(); };
    // Cancel ends the program; Escape only closes the window, as its close box does.
    setDefaultButton(&OkButton);
    setEscapeClosesWindow(true);
}

frm_languageselect::~frm_languageselect() { forceUnload(); }

void frm_languageselect::buildFromDesign() {
    for (const DesignRow& row : kDesign) {
        forms::Control& control = *findControl(QString::fromLatin1(row.name));
        if (row.container != nullptr) control.placeIn(*findControl(QString::fromLatin1(row.container)));
        control.setBounds({row.left, row.top, row.width, row.height});
        control.setFont(fontFor(row.font));
        if (row.caption != nullptr) control.setCaption(QString::fromUtf8(row.caption));
        if (auto* label = dynamic_cast<forms::Label*>(&control)) label->setAlignment(row.alignment);
    }
    setTabOrderFromDesign(kDesign);
    Picture3.setBackColor(forms::colour::White);
    Picture3.setBorderStyle(forms::BorderStyle::None);
    for (forms::Label* onBanner : {&Label1, &Label2}) onBanner->setBackStyle(forms::BackStyle::Transparent);
    Picture1.setPicture(app::britishFlag());
    Picture2.setPicture(app::germanFlag());
}

void frm_languageselect::Form_Load() {
    Form_vertikal_zentrieren(*this);
    Form_horizontal_zentrieren(*this);
}

void frm_languageselect::OkButton_Click() {
    core::ProgramState& s = core::state();
    s.ShowDialog_Flag = chkShowOnStartup.value() == 1 ? core::flag::True : core::flag::False;
    const std::optional<std::int16_t> language =
        Option1.value() ? std::optional<std::int16_t>(2) : Option2.value() ? std::optional<std::int16_t>(1) : std::nullopt;
    using core::settings::UserKey;
    const QString showDialog = QString::number(s.ShowDialog_Flag);
    const bool saved =
        language ? core::settings::writeUserSettings({{UserKey::ShowDialog, showDialog},
                                                      {UserKey::LangId, QString::number(*language)}})
                 : core::settings::writeUserSetting(UserKey::ShowDialog, showDialog);
    if (!saved) unsavedChoice() = UnsavedLanguageChoice{language, s.ShowDialog_Flag};
    unload();
}

void frm_languageselect::CancelButton_Click() { endProgram(); }

void frm_languageselect::Picture1_Click() {
    Option1.setValue(true);
    Option2.setValue(false);
}

void frm_languageselect::Picture2_Click() {
    Option1.setValue(false);
    Option2.setValue(true);
}

forms::FormSlot<frm_languageselect>& languageDialogSlot() {
    static forms::FormSlot<frm_languageselect> slot;
    return slot;
}

UnsavedLanguageChoice takeUnsavedLanguageChoice() { return std::exchange(unsavedChoice(), {}); }

}  // namespace zelvik
