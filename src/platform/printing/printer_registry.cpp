#include "platform/printing/printer_registry.h"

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

int& choicesMade() {
    static int count = 0;
    return count;
}

}  // namespace

QStringList PrinterRegistry::installedPrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

QString PrinterRegistry::defaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

const PrinterRegistry& printerRegistry() {
    static const PrinterRegistry system;
    const PrinterRegistry* current = installed();
    return current ? *current : system;
}

const PrinterRegistry* installPrinterRegistry(const PrinterRegistry* replacement) {
    const PrinterRegistry* previous = installed();
    installed() = replacement;
    ++choicesMade();
    return previous;
}

QString currentPrinterName() { return chosenPrinter().value_or(printerRegistry().defaultPrinterName()); }

void setCurrentPrinterName(const QString& deviceName) {
    chosenPrinter() = deviceName;
    ++choicesMade();
}

void resetCurrentPrinter() {
    chosenPrinter().reset();
    ++choicesMade();
}

int currentPrinterChoice() { return choicesMade(); }

}  // namespace zelvik::printing
