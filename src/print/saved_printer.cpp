#include "print/saved_printer.h"

#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/forms/combo_box.h"
#include "platform/printing/printer_registry.h"
#include "platform/profile/profile_file.h"

#include <optional>

namespace zelvik::print {

namespace {

const QString printerSection = QStringLiteral("Printer");
const QString deviceNameKey = QStringLiteral("DeviceName");

std::optional<QString> firstMatchingPrinter(const QString& deviceName) {
    for (const QString& offered : printing::programPrinterNames()) {
        if (offered.compare(deviceName, Qt::CaseInsensitive) == 0) return offered;
    }
    return std::nullopt;
}

}  // namespace

QString IniRead(const QString& section, const QString& key, const QString& defaultValue) {
    const QString value = profile::readProfileString(core::state().INI_Datei, section, key, defaultValue);
    return value.isEmpty() ? defaultValue : value;
}

bool IniWrite(const QString& section, const QString& key, const QString& value) {
    return profile::writeProfileString(core::state().INI_Datei, section, key, value).ok();
}

void FillPrinterList(forms::ComboBox& list) {
    list.clear();
    for (const QString& offered : printing::programPrinterNames()) list.addItem(offered);
}

bool PrinterExists(const QString& deviceName) { return firstMatchingPrinter(deviceName).has_value(); }

bool SetPrinterByName(const QString& deviceName) {
    const std::optional<QString> match = firstMatchingPrinter(deviceName);
    if (!match) return false;
    printing::setCurrentPrinterName(*match);
    return true;
}

QString GetSavedPrinterName() { return IniRead(printerSection, deviceNameKey, QString()); }

bool SavePrinterName(const QString& deviceName) { return IniWrite(printerSection, deviceNameKey, deviceName); }

QString ApplySavedPrinter() {
    const QString saved = GetSavedPrinterName();
    if (!Trim(saved).isEmpty() && SetPrinterByName(saved)) return saved;
    return printing::currentPrinterName();
}

}  // namespace zelvik::print
