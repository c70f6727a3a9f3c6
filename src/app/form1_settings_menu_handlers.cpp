#include "app/form1_handlers.h"

#include "app/option_check_marks.h"
#include "conductor_db/database_opening.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "main_window/window_layout.h"

#include <algorithm>
#include <iterator>
#include <optional>

// The option items of the menu bar and the settings menu: each sets its
// setting and its text twin, saves it at once (a failed write goes unnoticed:
// the value holds until the end and the next start reads the old one), moves
// the check marks of its group and makes the change take effect. Choosing the
// item already checked saves the same value again.
namespace zelvik::app::form1_handlers {

namespace {

using core::ProgramState;
using core::settings::IniKey;
using core::settings::UserKey;

enum class FollowUp {
    None,             // taken up by the next printout
    RelistTables,     // the chooser lists the tables of the new kind, the window is relabelled
    LayOutWindow,     // the window is laid out for the new mode and repainted
    InterfaceTexts,   // name, title and version in the new language, the window relabelled
    Relabel,          // the window relabelled
};

struct SavedKey {
    bool perUser;  // the per-user store, else the settings file
    IniKey ini;
    UserKey user;
};

constexpr SavedKey inSettingsFile(IniKey key) { return {false, key, UserKey::LangId}; }
constexpr SavedKey inUserStore(UserKey key) { return {true, IniKey::Suchoption, key}; }

struct OptionItem {
    const char* item;
    std::int16_t ProgramState::*option;
    std::int16_t value;
    QString ProgramState::*twin;  // nullptr: the option has none
    SavedKey key;
    std::optional<MarkedOption> marks;
    FollowUp followUp;
};

constexpr OptionItem kOptionItems[] = {
    {"m_conductortables", &ProgramState::Tabellenart, 1, &ProgramState::Tabellenart_Text,
     inSettingsFile(IniKey::Show_conductor_or_TBB_Tables), std::nullopt, FollowUp::RelistTables},
    {"m_TBBtables", &ProgramState::Tabellenart, 2, &ProgramState::Tabellenart_Text,
     inSettingsFile(IniKey::Show_conductor_or_TBB_Tables), std::nullopt, FollowUp::RelistTables},
    {"mDruckvorschau_aus", &ProgramState::Druckvorschau_Option, 2, &ProgramState::Druckvorschau_Text,
     inSettingsFile(IniKey::Druckvorschau), MarkedOption::Preview, FollowUp::None},
    {"mDruckvorschau_ein", &ProgramState::Druckvorschau_Option, 1, &ProgramState::Druckvorschau_Text,
     inSettingsFile(IniKey::Druckvorschau), MarkedOption::Preview, FollowUp::None},
    {"mVollbildaus", &ProgramState::Vollbild_Option, 2, &ProgramState::Vollbild_Text,
     inSettingsFile(IniKey::Vollbildmodus), MarkedOption::FullScreen, FollowUp::LayOutWindow},
    {"mVollbildein", &ProgramState::Vollbild_Option, 1, &ProgramState::Vollbild_Text,
     inSettingsFile(IniKey::Vollbildmodus), MarkedOption::FullScreen, FollowUp::LayOutWindow},
    {"mFirmenlogo_ausgeben", &ProgramState::Firmenlogo_Option, 1, &ProgramState::Firmenlogo_Text,
     inSettingsFile(IniKey::Firmenlogooption), MarkedOption::Logo, FollowUp::None},
    {"mFirmenlogo_nicht_ausgeben", &ProgramState::Firmenlogo_Option, 2, &ProgramState::Firmenlogo_Text,
     inSettingsFile(IniKey::Firmenlogooption), MarkedOption::Logo, FollowUp::None},
    {"m_userinterface_english", &ProgramState::Sprache_Benutzeroberflaeche, 2, nullptr, inUserStore(UserKey::LangId),
     MarkedOption::InterfaceLanguage, FollowUp::InterfaceTexts},
    {"m_userinterface_german", &ProgramState::Sprache_Benutzeroberflaeche, 1, nullptr, inUserStore(UserKey::LangId),
     MarkedOption::InterfaceLanguage, FollowUp::InterfaceTexts},
    {"m_printer_german", &ProgramState::Sprache_Ausdruck, 1, nullptr, inUserStore(UserKey::LangId_print),
     MarkedOption::PrintLanguage, FollowUp::Relabel},
    {"m_printer_english", &ProgramState::Sprache_Ausdruck, 2, nullptr, inUserStore(UserKey::LangId_print),
     MarkedOption::PrintLanguage, FollowUp::Relabel},
};

// The texts that follow the interface language, with their German and English originals.
struct LanguageCopy {
    QString ProgramState::*text;
    QString ProgramState::*german;
    QString ProgramState::*english;
};

constexpr LanguageCopy kLanguageCopies[] = {
    {&ProgramState::Programmname, &ProgramState::Programmname_DE, &ProgramState::Programmname_EN},
    {&ProgramState::Programmtitel, &ProgramState::Programmtitel_DE, &ProgramState::Programmtitel_EN},
    {&ProgramState::Versionstext, &ProgramState::Versionstext_DE, &ProgramState::Versionstext_EN},
};

void copyInterfaceLanguageTexts(std::int16_t language) {
    ProgramState& s = core::state();
    for (const LanguageCopy& copy : kLanguageCopies) s.*copy.text = language == 1 ? s.*copy.german : s.*copy.english;
}

void save(const SavedKey& key, const QString& text) {
    if (key.perUser)
        core::settings::writeUserSetting(key.user, text);
    else
        core::settings::writeIni(key.ini, text);
}

void runFollowUp(Form1& form, FollowUp followUp) {
    switch (followUp) {
    case FollowUp::None:
        return;
    case FollowUp::RelistTables:
        conductor_db::S00_Seildatenbank_oeffnen();
        form.ml_UpdateControls();
        return;
    case FollowUp::LayOutWindow:
        Fensterlayout_setzen();
        form.refresh();
        return;
    case FollowUp::InterfaceTexts:
        copyInterfaceLanguageTexts(core::state().Sprache_Benutzeroberflaeche);
        form.ml_UpdateControls();
        return;
    case FollowUp::Relabel:
        form.ml_UpdateControls();
        return;
    }
}

void chooseOption(Form1& form, const char* item) {
    const auto named = [item](const OptionItem& candidate) { return qstrcmp(candidate.item, item) == 0; };
    const OptionItem& row = *std::find_if(std::begin(kOptionItems), std::end(kOptionItems), named);
    ProgramState& s = core::state();
    s.*row.option = row.value;
    const QString text = QString::number(row.value);
    if (row.twin != nullptr) s.*row.twin = text;
    save(row.key, text);
    if (row.marks) markOption(form, *row.marks, row.value);
    runFollowUp(form, row.followUp);
}

}  // namespace

void m_conductortables_Click(Form1& form) { chooseOption(form, "m_conductortables"); }
void m_TBBtables_Click(Form1& form) { chooseOption(form, "m_TBBtables"); }
void mDruckvorschau_aus_Click(Form1& form) { chooseOption(form, "mDruckvorschau_aus"); }
void mDruckvorschau_ein_Click(Form1& form) { chooseOption(form, "mDruckvorschau_ein"); }
void mVollbildaus_Click(Form1& form) { chooseOption(form, "mVollbildaus"); }
void mVollbildein_Click(Form1& form) { chooseOption(form, "mVollbildein"); }
void mFirmenlogo_ausgeben_Click(Form1& form) { chooseOption(form, "mFirmenlogo_ausgeben"); }
void mFirmenlogo_nicht_ausgeben_Click(Form1& form) { chooseOption(form, "mFirmenlogo_nicht_ausgeben"); }
void m_userinterface_english_Click(Form1& form) { chooseOption(form, "m_userinterface_english"); }
void m_userinterface_german_Click(Form1& form) { chooseOption(form, "m_userinterface_german"); }
void m_printer_german_Click(Form1& form) { chooseOption(form, "m_printer_german"); }
void m_printer_english_Click(Form1& form) { chooseOption(form, "m_printer_english"); }

// A toggle that goes by its own check mark: the flag saved as "-1" or "0".
void m_sprachwahlprogrammstart_Click(Form1& form) {
    ProgramState& s = core::state();
    const bool showDialog = !form.m_sprachwahlprogrammstart.checked();
    s.ShowDialog_Flag = showDialog ? core::flag::True : core::flag::False;
    core::settings::writeUserSetting(UserKey::ShowDialog, QString::number(s.ShowDialog_Flag));
    form.m_sprachwahlprogrammstart.setChecked(showDialog);
}

}  // namespace zelvik::app::form1_handlers
