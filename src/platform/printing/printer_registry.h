#pragma once

#include <QString>
#include <QStringList>

namespace zelvik::printing {

// The printers the system offers. The base class asks Qt and offers the
// program's own PDF printer beside them; tests install a subclass with
// printers of their own.
class PrinterRegistry {
public:
    virtual ~PrinterRegistry() = default;

    // Device names in the order the system lists them; empty with no printer.
    virtual QStringList installedPrinterNames() const;
    // The system's default printer, "" when there is none.
    virtual QString defaultPrinterName() const;
    // Whether the PDF printer follows the installed ones.
    virtual bool offersPdfPrinter() const { return true; }
};

// The device name of the program's own printer that writes PDF files. A print
// service's queue name holds no blank, so it names no installed printer.
QString pdfPrinterName();
// Whether the device name is the PDF printer of the registry in use.
bool isPdfPrinter(const QString& deviceName);

// The printers the program offers: the installed ones in the system's order,
// then the PDF printer where the registry offers it.
QStringList programPrinterNames();

// The registry in use.
const PrinterRegistry& printerRegistry();

// Installs a registry (not owned) and returns the one it replaces; nullptr
// goes back to the system's printers.
const PrinterRegistry* installPrinterRegistry(const PrinterRegistry* replacement);

// The printer this program prints on. Until a printer is made current it is
// the system's default printer, or the PDF printer where the system has no
// default; the system's default is never changed. Each
// change below, and each registry installed, gives printer() a fresh printer.
QString currentPrinterName();
void setCurrentPrinterName(const QString& deviceName);
// Back to the system's default printer (a new run; tests).
void resetCurrentPrinter();

}  // namespace zelvik::printing
