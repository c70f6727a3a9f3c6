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

void Printer::EndDoc() {
    if (!job_) return;
    const std::unique_ptr<PrintJob> ending = std::move(job_);
    ending->finish();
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

Printer& printer() {
    static std::unique_ptr<Printer> current;
    static int madeForChoice = -1;
    if (!current || madeForChoice != currentPrinterChoice()) {
        current = std::make_unique<Printer>(currentPrinterName());
        madeForChoice = currentPrinterChoice();
    }
    return *current;
}

}  // namespace zelvik::printing
