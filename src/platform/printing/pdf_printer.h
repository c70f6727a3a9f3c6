#pragma once

#include "platform/printing/print_jobs.h"
#include "platform/printing/recorded_pages.h"

#include <QString>

#include <optional>
#include <vector>

// The program's own printer that writes each job into a PDF file the user
// names in a save dialog when the job ends.
namespace zelvik::printing {

// The last line of the failure box, by what kept the file from being written.
struct WriteFailureCauses {
    QString permissionDenied;
    QString readOnlyDisk;
    QString missingFolder;
    QString folderName;
    QString nameTooLong;
    QString diskFull;
};

// What the save dialog and the failure box say, in the program's language,
// and the file name proposed for the printout about to be printed.
struct PdfPrinterTexts {
    QString dialogTitle;
    QString filter;             // as the file dialog takes it: "description|pattern"
    QString proposedName;
    QString notWrittenBefore;  // the failure box: this, the path and the next
    QString notWrittenAfter;   // each on a line of its own, then the cause where known
    WriteFailureCauses causes;
};
void setPdfPrinterTexts(const PdfPrinterTexts& texts);

// The cause line for the system's error number of a failed write; "" for an
// error the user cannot act on.
QString writeFailureCause(const WriteFailureCauses& causes, int systemError);

// A file name for the proposal: the characters a file name cannot hold become
// "_", and it has no blanks around it and no leading dot (a hidden file).
QString fileNameFrom(const QString& text);

// The folder the save dialog proposes: the one a PDF was last written to in
// this run, at first the user's documents folder, else the home folder.
QString proposedPdfFolder();

// A finished job of the PDF printer: asks for the file and writes the pages
// into it. The file, or nothing when the user cancelled or it could not be
// written (said in a box).
std::optional<QString> printToPdfFile(int orientation, RecordedPages pages);

// A printout whose jobs to the PDF printer all go into one file, asked for at
// its first job and written by finish(); a cancel there calls off the
// printout's further jobs. Its jobs count as finished when the file is written.
class PdfPrintout {
public:
    PdfPrintout() = default;
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;

    // Takes a job's pages; nothing when the printout was called off.
    std::optional<QString> collect(const FinishedJob& job, RecordedPages pages);
    bool calledOff() const { return calledOff_; }
    // Calls off the printout and forgets the jobs it took: finish() writes nothing.
    void drop();
    // Writes the collected jobs in order; false when the file could not be
    // written (said in a box). Whatever it did not write is dropped.
    bool finish();

private:
    struct Job {
        FinishedJob finished;
        RecordedPages pages;
    };

    bool calledOff_ = false;
    std::optional<QString> file_;
    std::vector<Job> jobs_;
};

// The texts and the proposed folder as at the program's start (a new run; tests).
void resetPdfPrinter();

}  // namespace zelvik::printing
