#pragma once

#include <QString>

namespace zelvik::print {

// The printouts' names for the PDF printer's proposed file.
QString allTablesPdfName();
QString testPrintPdfName();

// Gives the PDF printer its dialog and box texts in the interface language
// (English for any other) and proposes the printout's name, made fit for a
// file name, with ".pdf".
void preparePdfPrinter(const QString& printoutName);

}  // namespace zelvik::print
