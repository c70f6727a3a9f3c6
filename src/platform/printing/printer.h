#pragma once

#include "platform/printing/painter_surface.h"

#include <QString>

#include <memory>

namespace zelvik::printing {

class PdfPrintout;
class PrintJob;

// The printer object the program draws on: the current printer of the
// registry. A job opens at the first drawing call and goes its route
// (print_jobs.h) at EndDoc; until then nothing leaves the program.
class Printer : public PainterSurface {
public:
    explicit Printer(QString deviceName);
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The device this printer stands for, "" when the system has none.
    const QString& deviceName() const { return deviceName_; }

    // 1 portrait, 2 landscape (error 380 for others); a job keeps the one it
    // started with.
    int orientation() const { return orientation_; }
    void setOrientation(int orientation);

    // A page break that takes effect at the next drawing call, so that a job
    // ended right after it gets no empty page.
    void NewPage();
    // Ends the job and sends it its route; nothing without a job. Error 482
    // when the route refuses it; false when the job went nowhere (the user
    // cancelled the PDF printer's save dialog, or its file was not written).
    bool EndDoc();
    // The same, a job to the PDF printer going to the printout's one file.
    bool EndDocInto(PdfPrintout& printout);
    // Drops the open job: nothing of it is sent or written.
    void KillDoc();
    bool hasJob() const { return job_ != nullptr; }
    // Error 482 when a job could not start now (no printer installed, a PDF
    // folder that takes no file): what asking an absent printer for its
    // settings meets. The PDF printer is always reachable.
    void requireReachable() const;

protected:
    void paint(PaintAction action) override;

private:
    void openJob();
    bool endJob(PdfPrintout* printout);

    QString deviceName_;
    int orientation_ = 1;
    std::unique_ptr<PrintJob> job_;
};

// The printer on the registry's current device: portrait, "Arial" 10 upright,
// line width 1 until the program changes it.
Printer& printer();

// Lets go of the printer and its open job, which is not sent; the next use
// makes a fresh one. The registry calls it whenever the current device changes,
// also to the same device again.
void discardPrinter();

}  // namespace zelvik::printing
