#pragma once

#include <QString>

namespace zelvik::print {

// The printouts' names for the PDF printer's proposed file.
QString allTablesPdfName();
QString testPrintPdfName();
// Designation 1 as the main window shows it; where it shows no record, or
// that leaves no file name, the table's name, else "Datenblatt".
QString dataSheetPdfName();

// Gives the PDF printer its dialog and box texts in the interface language
// (English for any other) and proposes the printout's name, made fit for a
// file name, with ".pdf". Called where a printout starts.
void preparePdfPrinter(const QString& printoutName);

}  // namespace zelvik::print
