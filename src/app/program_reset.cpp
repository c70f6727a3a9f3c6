#include "app/program_reset.h"

#include "app/boundary_errors.h"
#include "app/form1_event_map.h"
#include "app/language_dialog.h"
#include "core/program_state.h"
#include "platform/basic/number_format.h"
#include "platform/db/idle_handles.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/schema_cache.h"
#include "platform/forms/form_manager.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer_registry.h"
#include "print/print_state.h"

namespace zelvik::app {

namespace {

void forgetDatabaseFiles() {
    db::detail::idle_handles::closeAll();
    db::detail::schema_cache::clear();
    db::detail::keyset_cache::clear();
}

}  // namespace

void resetProgram() {
    forms::discardAllForms();
    core::resetState();
    print::resetPrintState();
    setCurrentNumberFormat(NumberFormat{});
    printing::resetCurrentPrinter();
    printing::resetJobRecords();
    takeUnsavedLanguageChoice();
    forgetDatabaseFiles();
    reportBoundaryErrorsCentrally();
    installForm1Events();
}

}  // namespace zelvik::app
