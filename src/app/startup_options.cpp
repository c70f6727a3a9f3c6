#include "app/startup_options.h"

#include "core/program_state.h"
#include "core/settings.h"
#include "main_window/form1.h"

#include <QStringList>

namespace zelvik::app::startup_options {

namespace {

using core::settings::IniKey;

enum class Option { Search, Logo, PrintLanguage, Preview, FullScreen };

// Which item a value checks and which it clears; other values change no mark.
struct CheckMarkRow {
    Option option;
    int value;
    const char* checked;
    const char* cleared[2];
};

constexpr CheckMarkRow kCheckMarks[] = {
    {Option::Search, 1, "mSuchabfrage_einfach", {"mIn_akt_tab", "mSuchabfrage_erweitert"}},
    {Option::Search, 11, "mSuchabfrage_erweitert", {"mIn_akt_tab", "mSuchabfrage_einfach"}},
    {Option::Search, 2, "mIn_akt_tab", {"mSuchabfrage_einfach", "mSuchabfrage_erweitert"}},
    {Option::Logo, 1, "mFirmenlogo_ausgeben", {"mFirmenlogo_nicht_ausgeben", nullptr}},
    {Option::Logo, 2, "mFirmenlogo_nicht_ausgeben", {"mFirmenlogo_ausgeben", nullptr}},
    {Option::PrintLanguage, 1, "m_printer_german", {"m_printer_english", nullptr}},
    {Option::PrintLanguage, 2, "m_printer_english", {"m_printer_german", nullptr}},
    {Option::Preview, 1, "mDruckvorschau_ein", {"mDruckvorschau_aus", nullptr}},
    {Option::Preview, 2, "mDruckvorschau_aus", {"mDruckvorschau_ein", nullptr}},
    {Option::FullScreen, 1, "mVollbildein", {"mVollbildaus", nullptr}},
    {Option::FullScreen, 2, "mVollbildaus", {"mVollbildein", nullptr}},
};

void setMark(const char* item, bool checked) {
    form1().controlAs<forms::MenuItem>(QString::fromLatin1(item)).setChecked(checked);
}

void markOption(Option option, int value) {
    for (const CheckMarkRow& row : kCheckMarks) {
        if (row.option != option || row.value != value) continue;
        setMark(row.checked, true);
        for (const char* cleared : row.cleared) {
            if (cleared != nullptr) setMark(cleared, false);
        }
    }
}

std::int16_t readOptionInto(IniKey key, std::int16_t& variable) {
    variable = core::settings::readOption(key).value;
    return variable;
}

}  // namespace

void readSearchOption() { markOption(Option::Search, readOptionInto(IniKey::Suchoption, core::state().Suchoption_Wert)); }

void readLogoOption() { markOption(Option::Logo, readOptionInto(IniKey::Firmenlogooption, core::state().Firmenlogo_Option)); }

void readLogoPath() { core::state().Firmenlogo_pfad = core::settings::readLogoPath(); }

void readAddressLines() {
    core::ProgramState& s = core::state();
    s.Firmenadresse_Zeile1 = core::settings::readAddressLine(IniKey::Firmenadresse1);
    s.Firmenadresse_Zeile2 = core::settings::readAddressLine(IniKey::Firmenadresse2);
    s.Firmenadresse_Zeile3 = core::settings::readAddressLine(IniKey::Firmenadresse3);
}

void readPrintLanguage() {
    core::ProgramState& s = core::state();
    s.Sprache_Ausdruck = core::settings::readPrintLanguage(s.Sprache_Benutzeroberflaeche);
    markOption(Option::PrintLanguage, s.Sprache_Ausdruck);
}

void readPreviewOption() {
    markOption(Option::Preview, readOptionInto(IniKey::Druckvorschau, core::state().Druckvorschau_Option));
}

// A kind the program does not know would list no table and blame the database
// file, so it is read as conductor tables.
void readTableKind() {
    core::ProgramState& s = core::state();
    const core::settings::OptionValue kind = core::settings::readOption(IniKey::Show_conductor_or_TBB_Tables);
    constexpr std::int16_t conductorTables = 1;
    constexpr std::int16_t busbarTables = 2;
    s.Tabellenart = kind.value == busbarTables ? busbarTables : conductorTables;
    if (kind.wasNumber) s.Tabellenart_Text = QString::number(s.Tabellenart);
}

void readFullScreenOption() {
    markOption(Option::FullScreen, readOptionInto(IniKey::Vollbildmodus, core::state().Vollbild_Option));
}

void markLanguageDialogItem() { setMark("m_sprachwahlprogrammstart", core::state().ShowDialog_Flag != core::flag::False); }

}  // namespace zelvik::app::startup_options
