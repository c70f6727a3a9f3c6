#include "platform/printing/printer.h"

#include "platform/basic/numbered_error.h"
#include "platform/printing/print_job.h"
#include "platform/printing/printer_registry.h"

namespace zelvik::printing {

Printer::Printer(QString deviceName) : deviceName_(std::move(deviceName)) {}

Printer::~Printer() = default;

void Printer::setOrientation(int orientation) {
    if (orientation != 1 && orientation != 2)
        throw NumberedError(error_number::InvalidPropertyValue, QStringLiteral("orientation %1").arg(orientation));
    orientation_ = orientation;
}

void Printer::NewPage() {
    if (job_) job_->breakPage();
}

bool Printer::EndDoc() { return endJob(nullptr); }

bool Printer::EndDocInto(PdfPrintout& printout) { return endJob(&printout); }

bool Printer::endJob(PdfPrintout* printout) {
    if (!job_) return true;
    const std::unique_ptr<PrintJob> ending = std::move(job_);
    return ending->finish(printout).has_value();
}

void Printer::KillDoc() { job_.reset(); }

void Printer::requireReachable() const { PrintJob::requireRouteFor(deviceName_); }

void Printer::openJob() {
    if (!job_) job_ = std::make_unique<PrintJob>(deviceName_, orientation_);
}

void Printer::paint(PaintAction action) {
    openJob();
    job_->record(std::move(action));
}

namespace {

std::unique_ptr<Printer>& currentPrinter() {
    static std::unique_ptr<Printer> current;
    return current;
}

}  // namespace

Printer& printer() {
    // Made at the first use, not at the change: a registry names its default
    // printer only after it is installed.
    std::unique_ptr<Printer>& current = currentPrinter();
    if (!current) current = std::make_unique<Printer>(currentPrinterName());
    return *current;
}

void discardPrinter() { currentPrinter().reset(); }

}  // namespace zelvik::printing
