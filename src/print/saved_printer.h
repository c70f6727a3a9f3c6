#pragma once

#include <QString>

namespace zelvik::forms {
class ComboBox;
}

// The printer the user chose last, kept in section "Printer" of INI_Datei,
// and the choice of the program's current printer by device name.
namespace zelvik::print {

// One value of INI_Datei; the default when the value is missing or empty.
QString IniRead(const QString& section, const QString& key, const QString& defaultValue);
// True when the value was written.
bool IniWrite(const QString& section, const QString& key, const QString& value);

// The list gets the printers the program offers, in their order.
void FillPrinterList(forms::ComboBox& list);

// Device names match without regard to letter case; the first match counts.
bool PrinterExists(const QString& deviceName);
// Makes the first matching printer current; false (current printer kept) when none matches.
bool SetPrinterByName(const QString& deviceName);

// The saved device name, "" when none is saved.
QString GetSavedPrinterName();
bool SavePrinterName(const QString& deviceName);

// Makes the saved printer current when it is installed and returns the name as
// saved; otherwise returns the current printer's name ("" when there is none).
QString ApplySavedPrinter();

}  // namespace zelvik::print
