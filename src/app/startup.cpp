#include "app/startup.h"

#include "app/decimal_separator.h"
#include "app/language_start.h"
#include "app/startup_options.h"
#include "app/version_gate.h"
#include "conductor_db/database_opening.h"
#include "conductor_db/hand_over_recovery.h"
#include "core/fixed_texts.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "main_window/window_layout.h"
#include "platform/system/system_services.h"
#include "print/saved_printer.h"

#include <optional>

namespace zelvik::app {

namespace {

using core::settings::IniKey;
using core::settings::joinPath;

constexpr int kChooserLeftTop = 0;
constexpr int kStartButtonBarHeight = 600;
constexpr const char* kQueryTableName = "Suchergebnis / Query result";

// Every number read from the settings follows the user's locale, as the
// decimal separator read later says it does.
void setFixedTextsAndNumberFormat() {
    core::setFixedTexts();
    system::applyLocaleNumberFormat();
}

void setDataFolder() {
    core::ProgramState& s = core::state();
    s.Datenordner = joinPath(Spezialordner_Pfad(kCommonAppDataFolder), s.Programmname_EN);
}

void markFirstStart() {
    if (!core::settings::countsAsMissing(core::settings::readIni(IniKey::Seildatenbanknamepluspfad))) return;
    core::settings::writeIni(IniKey::Seildatenbanknamepluspfad,
                       joinPath(system::services().programFolder(), QString::fromLatin1(core::kExecutableFileName)));
}

void copyLanguageTexts() {
    core::ProgramState& s = core::state();
    if (s.Sprache_Benutzeroberflaeche == 1) {
        s.Programmtitel = s.Programmtitel_DE;
        s.Programmname = s.Programmname_DE;
    } else if (s.Sprache_Benutzeroberflaeche == 2) {
        s.Programmtitel = s.Programmtitel_EN;
        s.Programmname = s.Programmname_EN;
    }
}

void setRunState() {
    core::ProgramState& s = core::state();
    s.Info_beim_Start = 0;
    s.Abfragetabelle_name = QString::fromUtf8(kQueryTableName);
    s.Passwortschutz_aus = core::flag::False;
    s.Blaettern_aktiv = core::flag::True;
    s.Druckmodus = 0;
    s.Neustart_Flag = 0;
}

void setUpMainWindow() {
    Form1& form = form1();
    const core::ProgramState& s = core::state();
    form.Picture1.setLeft(kChooserLeftTop);
    form.Picture1.setTop(kChooserLeftTop);
    form.setCaption(s.Programmtitel);
    form.Picture41.setHeight(kStartButtonBarHeight);
    form.SSTab3.setTab(0);
    if (s.Sprache_Benutzeroberflaeche == 1)
        form.Bezeichnung57.setCaption(QStringLiteral("Seildaten"));
    else if (s.Sprache_Benutzeroberflaeche == 2)
        form.Bezeichnung57.setCaption(QStringLiteral("Conductor data"));
}

void readHandOverPath() {
    core::ProgramState& s = core::state();
    s.Einseildatei_pfad = core::settings::readPathOrWriteDefault(
        IniKey::Einseil1_dat, joinPath(s.Datenordner, QString::fromLatin1(core::settings::defaultHandOverFile)));
}

void readDatabasePath() {
    core::ProgramState& s = core::state();
    s.Seildatei_pfad = core::settings::readPathOrWriteDefault(
        IniKey::Seildatenbankaccess, joinPath(s.Datenordner, QString::fromLatin1(core::settings::defaultDatabaseFile)));
}

core::StepFlow passVersionGate() { return versionGatePasses() ? core::StepFlow::Next : core::StepFlow::Leave; }

}  // namespace

QString Spezialordner_Pfad(std::int32_t folderNumber) {
    // For its side effect only: the first reference loads the main window,
    // whose load handler runs here, before the settings are read.
    form1();
    if (folderNumber != kCommonAppDataFolder) return QString();
    return system::services().commonDataFolder();
}

void S00_Start_Programminitialisierung() {
    namespace options = startup_options;
    std::optional<conductor_db::UnfinishedHandOver> unfinished;
    core::runNumberedSteps(core::ErrorTrap::withDatabasePath(QStringLiteral("Main_modul"),
                                                 QStringLiteral("S00_Start_Programminitialisierung")),
                     {
                         {1, [] { setFixedTextsAndNumberFormat(); }},
                         {2, [] { setDataFolder(); }},
                         {3, [&unfinished] {
                              core::state().INI_Datei = joinPath(core::state().Datenordner,
                                                                 QString::fromLatin1(core::settings::iniFileName));
                              // Before anything reads either copy of a hand-over that a kill cut off.
                              unfinished = conductor_db::finishInterruptedHandOver(core::state().INI_Datei);
                          }},
                         // For its side effect: the saved printer made current; the name is not needed.
                         {4, [] { print::ApplySavedPrinter(); }},
                         {5, [] { markFirstStart(); }},
                         {6, [&unfinished] {
                              S01_errhandler_Start_Sprachauswahl(true);
                              options::markLanguageDialogItem();
                              // In the language just chosen.
                              if (unfinished) conductor_db::reportUnfinishedHandOver(*unfinished);
                          }},
                         {7, [] { return passVersionGate(); }},
                         {8, [] { copyLanguageTexts(); }},
                         {9, [] { setRunState(); }},
                         {10, [] { setUpMainWindow(); }},
                         {11, [] { options::readSearchOption(); }},
                         {12, [] { options::readLogoOption(); }},
                         {13, [] { options::readLogoPath(); }},
                         {14, [] { options::readAddressLines(); }},
                         {15, [] { options::readPrintLanguage(); }},
                         {16, [] { options::readPreviewOption(); }},
                         {17, [] { options::readTableKind(); }},
                         {18, [] { options::readFullScreenOption(); }},
                         {19, [] { Dezimaltrenner_lesen(); }},
                         {20, [] { Fensterlayout_setzen(); }},
                         {21, [] { readHandOverPath(); }},
                         {22, [] { readDatabasePath(); }},
                         {23, [] { conductor_db::S00_Seildatenbank_oeffnen(); }},
                         {24, [] { form1().SSTab3.setTab(0); }},
                     });
}

}  // namespace zelvik::app
