#pragma once

#include "platform/printing/print_jobs.h"
#include "platform/printing/recorded_pages.h"

#include <QString>

#include <optional>

class QPrinter;

namespace zelvik::printing {

class PdfPrintout;

// One open print job: its pages are kept as painting actions and go to the
// route only when the job ends, so that a job dropped half way leaves nothing behind.
class PrintJob {
public:
    using PaintAction = PagePainting;

    // Error 482 when the route cannot take a job: no printer on the device
    // route, no writable folder on the PDF route.
    PrintJob(QString deviceName, int orientation);

    // The same test without starting a job.
    static void requireRouteFor(const QString& deviceName);

    void record(PaintAction action);
    // The next recorded action starts a new page.
    void breakPage() { ++pendingBreaks_; }

    // Sends the pages their route; error 482 when the route refuses them.
    // Nothing when the job went nowhere: the user cancelled the PDF printer's
    // save dialog, or its file could not be written. On the PDF printer a
    // printout that collects its jobs takes it, to write with its others.
    std::optional<FinishedJob> finish(PdfPrintout* printout = nullptr);

private:
    void replay(QPrinter& device, double dotsPerInch) const;

    JobRoute route_;
    QString deviceName_;
    int orientation_;
    bool toPdfPrinter_;
    int pendingBreaks_ = 0;
    RecordedPages pages_;
};

}  // namespace zelvik::printing
