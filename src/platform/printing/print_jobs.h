#pragma once

#include <QString>

#include <vector>

// Where the printer's finished jobs go, and what became of them.
namespace zelvik::printing {

enum class JobRoute {
    Device,    // the current printer, through the system's print service
    PdfFiles,  // one A4 PDF file a job, the whole page the drawing area, 600 dots per inch
    Discard,   // nothing leaves the program
};

// PdfFiles writes job N to the path with "-N" before its extension.
void routeJobs(JobRoute route, const QString& pdfPath = QString());
JobRoute jobRoute();
const QString& pdfPathPattern();

// "out.pdf" and 3 give "out-3.pdf"; a name without extension gets "-3" at its end.
QString numberedPath(const QString& pattern, int number);

// One job that ended and went its route.
struct FinishedJob {
    int number = 0;       // from 1, in the order the jobs ended
    QString device;       // the printer current at the job's start, "" when none
    int orientation = 1;  // 1 portrait, 2 landscape
    int pages = 0;
    QString file;         // the PDF written, "" on the other routes
};

// The number the next finished job gets.
int nextJobNumber();
void recordFinishedJob(const FinishedJob& job);
// The jobs finished since the last call, oldest first.
std::vector<FinishedJob> takeFinishedJobs();

// Numbering from 1 again and no finished job kept; the route stays (tests).
void resetJobRecords();

}  // namespace zelvik::printing
