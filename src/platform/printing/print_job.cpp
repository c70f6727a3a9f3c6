#include "platform/printing/print_job.h"

#include "platform/basic/numbered_error.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/printer_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace zelvik::printing {

namespace {

constexpr int kPrinterError = 482;

[[noreturn]] void refuse(const QString& why) { throw NumberedError(kPrinterError, why); }

bool folderTakesFiles(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() && folder.isWritable();
}

}  // namespace

PrintJob::PrintJob(QString deviceName, int orientation)
    : route_(jobRoute()),
      deviceName_(std::move(deviceName)),
      orientation_(orientation),
      toPdfPrinter_(route_ == JobRoute::Device && isPdfPrinter(deviceName_)) {
    requireRouteFor(deviceName_);
}

void PrintJob::requireRouteFor(const QString& deviceName) {
    const JobRoute route = jobRoute();
    if (route == JobRoute::Device && isPdfPrinter(deviceName)) return;
    if (route == JobRoute::Device && (deviceName.isEmpty() || QPrinterInfo::printerInfo(deviceName).isNull()))
        refuse(QStringLiteral("no printer"));
    if (route == JobRoute::PdfFiles && !folderTakesFiles(pdfPathPattern()))
        refuse(QStringLiteral("cannot write into the folder of %1").arg(pdfPathPattern()));
}

void PrintJob::record(PaintAction action) {
    if (pages_.empty()) pages_.emplace_back();
    for (; pendingBreaks_ > 0; --pendingBreaks_) pages_.emplace_back();
    pages_.back().push_back(std::move(action));
}

std::optional<FinishedJob> PrintJob::finish(PdfPrintout* printout) {
    FinishedJob finished{nextJobNumber(), deviceName_, orientation_, static_cast<int>(pages_.size()), QString()};
    if (toPdfPrinter_ && printout) {
        const std::optional<QString> file = printout->collect(finished, std::move(pages_));
        if (!file) return std::nullopt;
        finished.file = *file;
        return finished;
    }
    if (toPdfPrinter_) {
        const std::optional<QString> file = printToPdfFile(orientation_, std::move(pages_));
        if (!file) return std::nullopt;
        finished.file = *file;
    } else if (route_ == JobRoute::PdfFiles) {
        finished.file = numberedPath(pdfPathPattern(), finished.number);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(finished.file);
        pdf.setResolution(kPdfDotsPerInch);
        pdf.setFullPage(true);
        pdf.setPageLayout(wholeA4Page(orientation_));
        replay(pdf, kPdfDotsPerInch);
    } else if (route_ == JobRoute::Device) {
        QPrinter device(QPrinterInfo::printerInfo(deviceName_), QPrinter::HighResolution);
        device.setPageOrientation(pageOrientation(orientation_));
        replay(device, device.resolution());
    }
    recordFinishedJob(finished);
    return finished;
}

void PrintJob::replay(QPrinter& device, double dotsPerInch) const {
    QPainter painter;
    if (!painter.begin(&device)) refuse(QStringLiteral("the printer refused the job"));
    if (!paintPages(painter, device, pages_, dotsPerInch)) refuse(QStringLiteral("the printer refused a page"));
    if (!painter.end()) refuse(QStringLiteral("the printer refused the job"));
}

}  // namespace zelvik::printing
