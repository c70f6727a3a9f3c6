#pragma once

#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>

namespace zelvik::core {

// A step may end its procedure early, as a numbered statement may leave it.
enum class StepFlow { Next, Leave };

// One numbered statement of a procedure.
struct NumberedStep {
    template <typename Action>
        requires std::invocable<Action&>
    NumberedStep(std::int16_t stepNumber, Action action) : number(stepNumber) {
        if constexpr (std::is_void_v<std::invoke_result_t<Action&>>) {
            run = [action = std::move(action)]() mutable {
                action();
                return StepFlow::Next;
            };
        } else {
            run = std::move(action);
        }
    }

    std::int16_t number;
    std::function<StepFlow()> run;
};

// What a procedure tells the central error handler about itself. The extra
// text is taken when the error occurs (start-up sets Seildatei_pfad on the way).
struct ErrorTrap {
    QString modul;
    QString prozedur;
    std::function<QString()> datei;

    // The usual extra text: the database path at the moment of the error.
    static ErrorTrap withDatabasePath(const QString& modul, const QString& prozedur);
    // A single blank as extra text.
    static ErrorTrap withBlank(const QString& modul, const QString& prozedur);
};

enum class StepsOutcome {
    Completed,     // the steps ran to the end (a failed step answered with 20 included)
    Left,          // a step left the procedure, or action code 10 or 30
    ProgramEnded,  // action code 40 or any other value ended the program
};

using ErrorHandler = std::function<std::int16_t(std::int32_t, std::int16_t, const QString&, const QString&,
                                                const QString&)>;

// Fills the error variables from the trap, asks the handler (the central one
// unless another is given) for the action code and leaves it in Fehleraktion.
std::int16_t reportStepError(const ErrorTrap& trap, std::int32_t errorNumber, std::int16_t stepNumber,
                             const ErrorHandler& handler = {});

// An error a procedure settles itself before the error handler hears of it:
// the index of the step to go on with, or nothing to pass the error on.
using StepRecovery = std::function<std::optional<std::size_t>(std::int32_t errorNumber, std::size_t failedIndex)>;

// Runs the steps in order. A numbered error of a step goes to the recovery,
// if any, and then to the error handler (the central one unless another is
// given) with the step's number; its action code decides: 20 the next step,
// 10 and 30 leave, 40 and all others end the program.
StepsOutcome runNumberedSteps(const ErrorTrap& trap, std::span<const NumberedStep> steps,
                              const ErrorHandler& handler = {}, const StepRecovery& recover = {});

inline StepsOutcome runNumberedSteps(const ErrorTrap& trap, std::initializer_list<NumberedStep> steps,
                                     const ErrorHandler& handler = {}) {
    return runNumberedSteps(trap, std::span<const NumberedStep>(steps.begin(), steps.size()), handler);
}

}  // namespace zelvik::core
