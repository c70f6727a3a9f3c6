#include "app/program_reset.h"

#include "app/boundary_errors.h"
#include "app/form1_event_map.h"
#include "app/language_dialog.h"
#include "core/program_state.h"
#include "platform/basic/number_format.h"
#include "platform/db/kept_file_states.h"
#include "platform/forms/form_manager.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer_registry.h"
#include "print/print_state.h"

namespace zelvik::app {

void resetProgram() {
    forms::discardAllForms();
    core::resetState();
    print::resetPrintState();
    setCurrentNumberFormat(NumberFormat{});
    printing::resetCurrentPrinter();
    printing::resetJobRecords();
    printing::resetPdfPrinter();
    takeUnsavedLanguageChoice();
    db::forgetKeptFileStates();
    reportBoundaryErrorsCentrally();
    installForm1Events();
}

}  // namespace zelvik::app
