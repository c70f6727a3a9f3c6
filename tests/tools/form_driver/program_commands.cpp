#include "program_commands.h"

#include "script_driver.h"

#include "app/form1_handlers.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/user_action.h"
#include "platform/printing/printer.h"
#include "print/data_sheet_drawing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace form_driver {
namespace {

using zelvik::core::ProgramState;
using zelvik::forms::UserActionRefused;  // reported by the driver as an ERROR line

struct StateValue {
    const char* name;
    std::int16_t ProgramState::*member;
};

constexpr StateValue kStateValues[] = {
    {"Sprache_Benutzeroberflaeche", &ProgramState::Sprache_Benutzeroberflaeche},
    {"Sprache_Ausdruck", &ProgramState::Sprache_Ausdruck},
    {"Tabellenart", &ProgramState::Tabellenart},
    {"Leiterart", &ProgramState::Leiterart},
    {"Leiteroberflaeche", &ProgramState::Leiteroberflaeche},
    {"Anzeigequelle", &ProgramState::Anzeigequelle},
    {"Blaettern_aktiv", &ProgramState::Blaettern_aktiv},
    {"Aenderungsmodus", &ProgramState::Aenderungsmodus},
    {"Passwortschutz_aus", &ProgramState::Passwortschutz_aus},
    {"Passwort_aktion", &ProgramState::Passwort_aktion},
    {"Materialtabelle_Modus", &ProgramState::Materialtabelle_Modus},
    {"Dezimaltrenner", &ProgramState::Dezimaltrenner},
    {"Sucheingabe_aktiv", &ProgramState::Sucheingabe_aktiv},
    {"Vollbild_Option", &ProgramState::Vollbild_Option},
    {"Suchoption_Wert", &ProgramState::Suchoption_Wert},
    {"Druckvorschau_Option", &ProgramState::Druckvorschau_Option},
    {"Firmenlogo_Option", &ProgramState::Firmenlogo_Option},
};

std::int16_t& stateValue(const QString& name) {
    for (const StateValue& value : kStateValues) {
        if (name == QLatin1String(value.name))
            return zelvik::core::state().*value.member;
    }
    throw UserActionRefused(QStringLiteral("no state value %1").arg(name));
}

std::int16_t toInt16(const QString& word) {
    bool ok = false;
    const int number = word.toInt(&ok);
    if (!ok || number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max())
        throw UserActionRefused(QStringLiteral("not a 16-bit number: %1").arg(word));
    return static_cast<std::int16_t>(number);
}

void setState(const QStringList& arguments) {
    if (arguments[0].compare(QLatin1String("state"), Qt::CaseInsensitive) != 0)
        throw UserActionRefused(QStringLiteral("can only set state"));
    stateValue(arguments[1]) = toInt16(arguments[2]);
}

// The shown record's data sheet on the printer in portrait, its job then ended.
void printDataSheet() {
    zelvik::printing::Printer& printer = zelvik::printing::printer();
    printer.setOrientation(1);
    zelvik::print::Datenblatt_zeichnen(printer);
    printer.EndDoc();
}

struct Operation {
    const char* name;
    void (*run)();
};

// Routines of Form1 that no control offers the user.
constexpr Operation kOperations[] = {
    {"ml_UpdateControls", [] { zelvik::form1().ml_UpdateControls(); }},
    {"Datenblatt_zeichnen", printDataSheet},
    // What the hidden search button would run.
    {"Seil_suchen_eingabe", [] { zelvik::app::form1_handlers::Befehl4_Click(zelvik::form1()); }},
};

void callOperation(const QStringList& arguments) {
    for (const Operation& operation : kOperations) {
        if (arguments[0] != QLatin1String(operation.name)) continue;
        if (zelvik::forms::findLoadedForm(QStringLiteral("Form1")) == nullptr)
            throw UserActionRefused(QStringLiteral("Form1 is not loaded"));
        zelvik::forms::runUserEvent(operation.run);
        return;
    }
    throw UserActionRefused(QStringLiteral("no operation %1").arg(arguments[0]));
}

}  // namespace

void addProgramCommands(ScriptDriver& driver) {
    driver.addCommand(QStringLiteral("set"), 3, setState);
    driver.addCommand(QStringLiteral("call"), 1, callOperation);
}

}  // namespace form_driver
