#include "platform/printing/print_jobs.h"

#include <QFileInfo>

namespace zelvik::printing {

namespace {

struct JobRecords {
    JobRoute route = JobRoute::Device;
    QString pdfPattern;
    int lastNumber = 0;
    std::vector<FinishedJob> unreported;
};

JobRecords& records() {
    static JobRecords kept;
    return kept;
}

}  // namespace

void routeJobs(JobRoute route, const QString& pdfPath) {
    records().route = route;
    records().pdfPattern = pdfPath;
}

JobRoute jobRoute() { return records().route; }

const QString& pdfPathPattern() { return records().pdfPattern; }

QString numberedPath(const QString& pattern, int number) {
    const QString suffix = QFileInfo(pattern).suffix();
    const qsizetype stemLength = suffix.isEmpty() ? pattern.size() : pattern.size() - suffix.size() - 1;
    return pattern.left(stemLength) + QLatin1Char('-') + QString::number(number) + pattern.mid(stemLength);
}

int nextJobNumber() { return records().lastNumber + 1; }

void recordFinishedJob(const FinishedJob& job) {
    records().lastNumber = job.number;
    records().unreported.push_back(job);
}

std::vector<FinishedJob> takeFinishedJobs() {
    std::vector<FinishedJob> jobs;
    jobs.swap(records().unreported);
    return jobs;
}

void resetJobRecords() {
    records().lastNumber = 0;
    records().unreported.clear();
}

}  // namespace zelvik::printing
