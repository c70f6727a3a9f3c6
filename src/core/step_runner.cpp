#include "core/step_runner.h"

#include "core/error_handler.h"
#include "core/program_state.h"
#include "platform/basic/numbered_error.h"
#include "platform/system/program_end.h"

namespace zelvik::core {

ErrorTrap ErrorTrap::withDatabasePath(const QString& modul, const QString& prozedur) {
    return {modul, prozedur, [] { return state().Seildatei_pfad; }};
}

ErrorTrap ErrorTrap::withBlank(const QString& modul, const QString& prozedur) {
    return {modul, prozedur, [] { return QStringLiteral(" "); }};
}

namespace {

// Fills the error variables as every error trap does and asks for the action code.
std::int16_t reportError(const ErrorTrap& trap, const NumberedError& error, std::int16_t stepNumber,
                         const ErrorHandler& handler) {
    ProgramState& s = state();
    s.Fehler_modul = trap.modul;
    s.Fehler_prozedur = trap.prozedur;
    s.Fehler_datei = trap.datei ? trap.datei() : QString();
    const std::int16_t code = handler
        ? handler(error.number(), stepNumber, s.Fehler_modul, s.Fehler_prozedur, s.Fehler_datei)
        : Zentrale_Fehlerbehandlung(error.number(), stepNumber, s.Fehler_modul, s.Fehler_prozedur, s.Fehler_datei);
    s.Fehleraktion = code;
    return code;
}

}  // namespace

StepsOutcome runNumberedSteps(const ErrorTrap& trap, std::initializer_list<NumberedStep> steps,
                              const ErrorHandler& handler) {
    for (const NumberedStep& step : steps) {
        try {
            if (step.run() == StepFlow::Leave) return StepsOutcome::Left;
        } catch (const NumberedError& error) {
            switch (reportError(trap, error, step.number, handler)) {
            case action::GoOn:
                continue;
            case action::Leave:
            case action::LeaveProcedure:
                return StepsOutcome::Left;
            default:
                endProgram();
                return StepsOutcome::ProgramEnded;
            }
        }
    }
    return StepsOutcome::Completed;
}

}  // namespace zelvik::core
