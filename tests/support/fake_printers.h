#pragma once

#include "platform/printing/printer_registry.h"

namespace zelvik::testing {

// The installed printers, as the test sets them, and the PDF printer after
// them only where the test asks for it.
class FakePrinters : public printing::PrinterRegistry {
public:
    FakePrinters() : previous_(printing::installPrinterRegistry(this)) {}
    ~FakePrinters() override { printing::installPrinterRegistry(previous_); }
    FakePrinters(const FakePrinters&) = delete;
    FakePrinters& operator=(const FakePrinters&) = delete;

    QStringList installedPrinterNames() const override { return names; }
    QString defaultPrinterName() const override { return defaultName; }
    bool offersPdfPrinter() const override { return pdfPrinter; }

    QStringList names;
    QString defaultName;
    bool pdfPrinter = false;

private:
    const printing::PrinterRegistry* previous_;
};

}  // namespace zelvik::testing
