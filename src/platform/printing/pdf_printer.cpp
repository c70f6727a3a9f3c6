#include "platform/printing/pdf_printer.h"

#include "platform/basic/numbered_error.h"
#include "platform/basic/output_file.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/system_services.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cerrno>
#include <functional>

namespace zelvik::printing {

namespace {

// One job's pages in its own orientation.
struct PagesToWrite {
    int orientation;
    std::reference_wrapper<const RecordedPages> pages;
};

PdfPrinterTexts englishTexts() {
    return {QStringLiteral("Save PDF file"), QStringLiteral("PDF files|*.pdf"), QStringLiteral("Print.pdf"),
            QStringLiteral("The file"), QStringLiteral("could not be written !"), {}};
}

struct PdfPrinterState {
    PdfPrinterTexts texts = englishTexts();
    QString lastFolder;
};

PdfPrinterState& pdfState() {
    static PdfPrinterState kept;
    return kept;
}

std::optional<QString> askForFile() {
    dialogs::FileDialog dialog;
    const PdfPrinterTexts& texts = pdfState().texts;
    dialog.dialogTitle = texts.dialogTitle;
    dialog.filter = texts.filter;
    dialog.initDir = proposedPdfFolder();
    dialog.fileName = texts.proposedName;
    dialog.defaultExt = QStringLiteral("pdf");
    dialog.flags = dialogs::FileDialog::OverwritePrompt;
    dialog.cancelError = true;
    try {
        dialog.showSave();
    } catch (const NumberedError&) {
        return std::nullopt;
    }
    return dialog.fileName;
}

// Every job's pages in order, each job in its own orientation; empty when no PDF could be made.
QByteArray renderPdf(const std::vector<PagesToWrite>& jobs) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageLayout(wholeA4Page(jobs.front().orientation));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    bool first = true;
    for (const PagesToWrite& job : jobs) {
        if (!first) {
            pdf.setPageLayout(wholeA4Page(job.orientation));
            if (!pdf.newPage()) return {};
        }
        first = false;
        if (!paintPages(painter, pdf, job.pages.get(), kPdfDotsPerInch)) return {};
    }
    if (!painter.end()) return {};
    return buffer.data();
}

void reportNotWritten(const QString& path, int systemError) {
    const PdfPrinterTexts& texts = pdfState().texts;
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = texts.notWrittenBefore + lineBreak + path + lineBreak + texts.notWrittenAfter;
    if (const QString cause = writeFailureCause(texts.causes, systemError); !cause.isEmpty())
        text += lineBreak + cause;
    dialogs::MsgBox(text, dialogs::box::Ok + dialogs::box::Critical);
}

// Through the safe writer: an existing file keeps its bytes unless the whole
// new content is in place, and none of them is read. Only a folder written to
// is proposed again.
bool writePdf(const QString& path, const std::vector<PagesToWrite>& jobs) {
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray content = renderPdf(jobs);
    const int error = content.isEmpty() ? 0 : replaceOutputFile(path, content).systemError();
    if (!content.isEmpty() && error == 0) {
        pdfState().lastFolder = folder;
        return true;
    }
    if (pdfState().lastFolder == folder) pdfState().lastFolder.clear();
    reportNotWritten(path, error);
    return false;
}

}  // namespace

void setPdfPrinterTexts(const PdfPrinterTexts& texts) { pdfState().texts = texts; }

QString writeFailureCause(const WriteFailureCauses& causes, int systemError) {
    switch (systemError) {
    case EACCES:
    case EPERM:
        return causes.permissionDenied;
    case EROFS:
        return causes.readOnlyDisk;
    case ENOENT:
    case ENOTDIR:
        return causes.missingFolder;
    case EISDIR:
        return causes.folderName;
    case ENAMETOOLONG:
        return causes.nameTooLong;
    case ENOSPC:
    case EDQUOT:
        return causes.diskFull;
    default:
        return QString();
    }
}

QString fileNameFrom(const QString& text) {
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    static const QRegularExpression hiding(QStringLiteral("^[\\s.]+"));
    QString name = text;
    return name.replace(unfit, QStringLiteral("_")).remove(hiding).trimmed();
}

QString proposedPdfFolder() {
    if (!pdfState().lastFolder.isEmpty()) return pdfState().lastFolder;
    const QString documents = system::services().documentsFolder();
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return system::services().homeFolder();
}

std::optional<QString> printToPdfFile(int orientation, RecordedPages pages) {
    const std::optional<QString> file = askForFile();
    if (!file || !writePdf(*file, {{orientation, std::cref(pages)}})) return std::nullopt;
    return file;
}

std::optional<QString> PdfPrintout::collect(const FinishedJob& job, RecordedPages pages) {
    if (calledOff_) return std::nullopt;
    if (!file_) file_ = askForFile();
    if (!file_) {
        calledOff_ = true;
        return std::nullopt;
    }
    jobs_.push_back({job, std::move(pages)});
    jobs_.back().finished.file = *file_;
    return file_;
}

void PdfPrintout::drop() {
    calledOff_ = true;
    jobs_.clear();
}

bool PdfPrintout::finish() {
    const std::vector<Job> jobs = std::exchange(jobs_, {});
    if (jobs.empty()) return true;
    std::vector<PagesToWrite> pages;
    for (const Job& job : jobs) pages.push_back({job.finished.orientation, std::cref(job.pages)});
    if (!writePdf(*file_, pages)) return false;
    for (const Job& job : jobs) {
        FinishedJob finished = job.finished;
        finished.number = nextJobNumber();
        recordFinishedJob(finished);
    }
    return true;
}

void resetPdfPrinter() { pdfState() = PdfPrinterState{}; }

}  // namespace zelvik::printing
