#pragma once

#include "platform/printing/drawing_surface.h"

namespace zelvik::print {

// What the overview printouts draw on and page through: the program's current
// printer, or a recording in tests.
class OverviewOutput {
public:
    virtual ~OverviewOutput() = default;

    virtual printing::DrawingSurface& surface() = 0;
    // 1 portrait, 2 landscape.
    virtual void setOrientation(int orientation) = 0;
    // Takes effect at the next drawing: ending the job right after it adds no empty page.
    virtual void newPage() = 0;
    // Sends the open job; nothing without one.
    virtual void endDoc() = 0;
    // Drops the open job: nothing of it is sent.
    virtual void killDoc() = 0;
    // Whether the user called off the printout (Cancel in the PDF printer's save dialog).
    virtual bool calledOff() const { return false; }
};

// The printer current at each call.
OverviewOutput& printerOutput();

}  // namespace zelvik::print
