#pragma once

#include "platform/printing/printer_registry.h"

namespace zelvik::testing {

// The installed printers, as the test sets them.
class FakePrinters : public printing::PrinterRegistry {
public:
    FakePrinters() : previous_(printing::installPrinterRegistry(this)) {}
    ~FakePrinters() override { printing::installPrinterRegistry(previous_); }
    FakePrinters(const FakePrinters&) = delete;
    FakePrinters& operator=(const FakePrinters&) = delete;

    QStringList installedPrinterNames() const override { return names; }
    QString defaultPrinterName() const override { return defaultName; }

    QStringList names;
    QString defaultName;

private:
    const printing::PrinterRegistry* previous_;
};

}  // namespace zelvik::testing
