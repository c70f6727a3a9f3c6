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

std::int16_t reportStepError(const ErrorTrap& trap, std::int32_t errorNumber, std::int16_t stepNumber,
                             const ErrorHandler& handler) {
    ProgramState& s = state();
    s.Fehler_modul = trap.modul;
    s.Fehler_prozedur = trap.prozedur;
    s.Fehler_datei = trap.datei ? trap.datei() : QString();
    const std::int16_t code = handler
        ? handler(errorNumber, stepNumber, s.Fehler_modul, s.Fehler_prozedur, s.Fehler_datei)
        : Zentrale_Fehlerbehandlung(errorNumber, stepNumber, s.Fehler_modul, s.Fehler_prozedur, s.Fehler_datei);
    s.Fehleraktion = code;
    return code;
}

StepsOutcome runNumberedSteps(const ErrorTrap& trap, std::span<const NumberedStep> steps, const ErrorHandler& handler,
                              const StepRecovery& recover) {
    std::size_t next = 0;
    while (next < steps.size()) {
        const std::size_t current = next++;
        try {
            if (steps[current].run() == StepFlow::Leave) return StepsOutcome::Left;
        } catch (const NumberedError& error) {
            if (recover) {
                if (const std::optional<std::size_t> resume = recover(error.number(), current)) {
                    next = *resume;
                    continue;
                }
            }
            switch (reportStepError(trap, error.number(), steps[current].number, handler)) {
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
