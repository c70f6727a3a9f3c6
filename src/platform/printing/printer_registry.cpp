#include "platform/printing/printer_registry.h"

#include "platform/printing/printer.h"

#include <QPrinterInfo>

#include <optional>

namespace zelvik::printing {

namespace {

const PrinterRegistry*& installed() {
    static const PrinterRegistry* current = nullptr;
    return current;
}

std::optional<QString>& chosenPrinter() {
    static std::optional<QString> chosen;
    return chosen;
}

}  // namespace

QStringList PrinterRegistry::installedPrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString PrinterRegistry::defaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

QString pdfPrinterName() { return QStringLiteral("Print to PDF"); }

bool isPdfPrinter(const QString& deviceName) {
    return printerRegistry().offersPdfPrinter() && deviceName == pdfPrinterName();
}

QStringList programPrinterNames() {
    QStringList names = printerRegistry().installedPrinterNames();
    if (printerRegistry().offersPdfPrinter()) names << pdfPrinterName();
    return names;
}

const PrinterRegistry& printerRegistry() {
    static const PrinterRegistry system;
    const PrinterRegistry* current = installed();
    return current ? *current : system;
}

const PrinterRegistry* installPrinterRegistry(const PrinterRegistry* replacement) {
    const PrinterRegistry* previous = installed();
    installed() = replacement;
    discardPrinter();
    return previous;
}

QString currentPrinterName() {
    if (chosenPrinter()) return *chosenPrinter();
    const QString systemDefault = printerRegistry().defaultPrinterName();
    if (systemDefault.isEmpty() && printerRegistry().offersPdfPrinter()) return pdfPrinterName();
    return systemDefault;
}

void setCurrentPrinterName(const QString& deviceName) {
    chosenPrinter() = deviceName;
    discardPrinter();
}

void resetCurrentPrinter() {
    chosenPrinter().reset();
    discardPrinter();
}

}  // namespace zelvik::printing
