#include "app/startup_options.h"

#include "app/option_check_marks.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "main_window/form1.h"

#include <QStringList>

namespace zelvik::app::startup_options {

namespace {

using core::settings::IniKey;

void markOption(MarkedOption option, int value) { app::markOption(form1(), option, value); }

void setMark(const char* item, bool checked) {
    form1().controlAs<forms::MenuItem>(QString::fromLatin1(item)).setChecked(checked);
}

std::int16_t readOptionInto(IniKey key, std::int16_t& variable) {
    variable = core::settings::readOption(key).value;
    return variable;
}

}  // namespace

void readSearchOption() {
    markOption(MarkedOption::Search, readOptionInto(IniKey::Suchoption, core::state().Suchoption_Wert));
}

void readLogoOption() {
    markOption(MarkedOption::Logo, readOptionInto(IniKey::Firmenlogooption, core::state().Firmenlogo_Option));
}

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
    markOption(MarkedOption::PrintLanguage, s.Sprache_Ausdruck);
}

void readPreviewOption() {
    markOption(MarkedOption::Preview, readOptionInto(IniKey::Druckvorschau, core::state().Druckvorschau_Option));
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
    markOption(MarkedOption::FullScreen, readOptionInto(IniKey::Vollbildmodus, core::state().Vollbild_Option));
}

void markLanguageDialogItem() { setMark("m_sprachwahlprogrammstart", core::state().ShowDialog_Flag != core::flag::False); }

}  // namespace zelvik::app::startup_options
