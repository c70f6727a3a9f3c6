#pragma once

#include "platform/printing/recorded_pages.h"

#include <QString>

#include <optional>

// The program's own printer that writes each job into a PDF file the user
// names in a save dialog when the job ends.
namespace zelvik::printing {

// What the save dialog and the failure box say, in the program's language,
// and the file name proposed for the printout about to be printed.
struct PdfPrinterTexts {
    QString dialogTitle;
    QString filter;             // as the file dialog takes it: "description|pattern"
    QString proposedName;
    QString notWrittenBefore;  // the failure box: this, the path and the next
    QString notWrittenAfter;   // each on a line of its own
};
void setPdfPrinterTexts(const PdfPrinterTexts& texts);

// A file name for the proposal: the characters a file name cannot hold become "_".
QString fileNameFrom(const QString& text);

// The folder the save dialog proposes: the one last chosen in this run, at
// first the user's documents folder, else the home folder.
QString proposedPdfFolder();

// A finished job of the PDF printer: asks for the file (in a printout that
// collects its jobs, only at its first job) and writes the pages into it.
// The file, or nothing when the user cancelled or it could not be written
// (said in a box).
std::optional<QString> printToPdfFile(int orientation, RecordedPages pages);

// While it lives, every job to the PDF printer goes into one file, asked for
// at the first job and written by finish(); a cancel there calls off the
// printout's further jobs.
class PdfPrintout {
public:
    PdfPrintout();
    // Whatever finish() did not write is dropped.
    ~PdfPrintout();
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;

    // Writes the collected jobs in order; false when the file could not be
    // written (said in a box).
    bool finish();
};

// Whether the user cancelled the save dialog of the printout that collects its jobs.
bool pdfPrintoutCalledOff();

// The texts and the proposed folder as at the program's start (a new run; tests).
void resetPdfPrinter();

}  // namespace zelvik::printing
