#include "print/one_file_printer_output.h"

#include "platform/printing/printer.h"

namespace zelvik::print {

printing::DrawingSurface& OneFilePrinterOutput::surface() { return printerOutput().surface(); }

void OneFilePrinterOutput::setOrientation(int orientation) { printerOutput().setOrientation(orientation); }

void OneFilePrinterOutput::newPage() { printerOutput().newPage(); }

void OneFilePrinterOutput::endDoc() { printing::printer().EndDocInto(printout_); }

void OneFilePrinterOutput::killDoc() {
    printing::printer().KillDoc();
    printout_.drop();
}

}  // namespace zelvik::print
