#include "print/overview_output.h"

#include "platform/printing/printer.h"

namespace zelvik::print {

namespace {

// Asks for the printer anew at every call: the printer choice may change it between two printouts.
class PrinterOutput : public OverviewOutput {
public:
    printing::DrawingSurface& surface() override { return printing::printer(); }
    void setOrientation(int orientation) override { printing::printer().setOrientation(orientation); }
    void newPage() override { printing::printer().NewPage(); }
    void endDoc() override { printing::printer().EndDoc(); }
    void killDoc() override { printing::printer().KillDoc(); }
};

}  // namespace

OverviewOutput& printerOutput() {
    static PrinterOutput output;
    return output;
}

}  // namespace zelvik::print
