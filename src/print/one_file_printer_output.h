#pragma once

#include "platform/printing/pdf_printer.h"
#include "print/overview_output.h"

namespace zelvik::print {

// The current printer, whose jobs to the PDF printer all go into one file:
// asked for at the first job, written by finish(). A cancel there calls off
// the printout; a dropped job drops the file with it, since a file that lacks
// a job's pages is no printout.
class OneFilePrinterOutput : public OverviewOutput {
public:
    printing::DrawingSurface& surface() override;
    void setOrientation(int orientation) override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;
    bool calledOff() const override { return printout_.calledOff(); }

    // False when the file could not be written (said in a box).
    bool finish() { return printout_.finish(); }

private:
    printing::PdfPrintout printout_;
};

}  // namespace zelvik::print
