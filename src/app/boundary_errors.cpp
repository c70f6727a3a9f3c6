#include "app/boundary_errors.h"

#include "core/error_handler.h"
#include "platform/forms/form.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/user_action.h"
#include "platform/system/program_end.h"

namespace zelvik::app {
namespace {

// The handlers that trap nothing number no statements: the error is reported
// at statement 0, under the window the user acted in.
void reportCentrally(const NumberedError& error) {
    const forms::Form* form = forms::activeForm();
    const QString modul = form ? form->name() : QStringLiteral("Form1");
    const std::int16_t code =
        core::Zentrale_Fehlerbehandlung(error.number(), 0, modul, QStringLiteral("Ereignis"), QStringLiteral(" "));
    if (code != core::action::Leave && code != core::action::GoOn && code != core::action::LeaveProcedure)
        endProgram();
}

}  // namespace

void reportBoundaryErrorsCentrally() { forms::installUnhandledErrorReporter(reportCentrally); }

}  // namespace zelvik::app
