#pragma once

#include <QString>
#include <QStringList>

namespace zelvik::printing {

// The printers the system offers. The base class asks Qt; tests install a
// subclass with printers of their own.
class PrinterRegistry {
public:
    virtual ~PrinterRegistry() = default;

    // Device names in the order the system lists them; empty with no printer.
    virtual QStringList installedPrinterNames() const;
    // The system's default printer, "" when there is none.
    virtual QString defaultPrinterName() const;
};

// The registry in use.
const PrinterRegistry& printerRegistry();

// Installs a registry (not owned) and returns the one it replaces; nullptr
// goes back to the system's printers.
const PrinterRegistry* installPrinterRegistry(const PrinterRegistry* replacement);

// The printer this program prints on. Until a printer is made current it is
// the system's default printer; the system's default is never changed. Each
// change below, and each registry installed, gives printer() a fresh printer.
QString currentPrinterName();
void setCurrentPrinterName(const QString& deviceName);
// Back to the system's default printer (a new run; tests).
void resetCurrentPrinter();

}  // namespace zelvik::printing
