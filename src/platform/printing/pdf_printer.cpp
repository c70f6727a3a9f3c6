#include "platform/printing/pdf_printer.h"

#include "platform/basic/file_replacement.h"
#include "platform/basic/numbered_error.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <vector>

namespace zelvik::printing {

namespace {

struct PdfJob {
    int orientation;
    RecordedPages pages;
};

struct Collection {
    bool active = false;
    bool calledOff = false;
    std::optional<QString> file;
    std::vector<PdfJob> jobs;
};

PdfPrinterTexts englishTexts() {
    return {QStringLiteral("Save PDF file"), QStringLiteral("PDF files|*.pdf"), QStringLiteral("Print.pdf"),
            QStringLiteral("The file"), QStringLiteral("could not be written !")};
}

struct PdfPrinterState {
    PdfPrinterTexts texts = englishTexts();
    QString lastFolder;
    Collection collection;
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
    pdfState().lastFolder = QFileInfo(dialog.fileName).absolutePath();
    return dialog.fileName;
}

// Every job's pages in order, each job in its own orientation; empty when no PDF could be made.
QByteArray renderPdf(const std::vector<PdfJob>& jobs) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDotsPerInch);
    pdf.setPageLayout(wholeA4Page(jobs.front().orientation));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    bool first = true;
    for (const PdfJob& job : jobs) {
        if (!first) {
            pdf.setPageLayout(wholeA4Page(job.orientation));
            if (!pdf.newPage()) return {};
        }
        first = false;
        if (!paintPages(painter, pdf, job.pages, kPdfDotsPerInch)) return {};
    }
    if (!painter.end()) return {};
    return buffer.data();
}

// Through the safe writer: an existing file keeps its bytes unless the whole new content is in place.
bool writePdf(const QString& path, const std::vector<PdfJob>& jobs) {
    const QByteArray content = renderPdf(jobs);
    const bool written = !content.isEmpty() &&
                         replaceFileContent(
                             path,
                             [&](const std::optional<QByteArray>&) { return std::optional<QByteArray>(content); },
                             FileSharing::OwnOutput)
                             .ok();
    if (!written) {
        const PdfPrinterTexts& texts = pdfState().texts;
        const QString lineBreak = QStringLiteral("\r\n");
        dialogs::MsgBox(texts.notWrittenBefore + lineBreak + path + lineBreak + texts.notWrittenAfter,
                        dialogs::box::Ok + dialogs::box::Critical);
    }
    return written;
}

std::optional<QString> collect(int orientation, RecordedPages pages) {
    Collection& collection = pdfState().collection;
    if (collection.calledOff) return std::nullopt;
    if (!collection.file) collection.file = askForFile();
    if (!collection.file) {
        collection.calledOff = true;
        return std::nullopt;
    }
    collection.jobs.push_back({orientation, std::move(pages)});
    return collection.file;
}

}  // namespace

void setPdfPrinterTexts(const PdfPrinterTexts& texts) { pdfState().texts = texts; }

QString fileNameFrom(const QString& text) {
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = text;
    return name.replace(unfit, QStringLiteral("_"));
}

QString proposedPdfFolder() {
    if (!pdfState().lastFolder.isEmpty()) return pdfState().lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<QString> printToPdfFile(int orientation, RecordedPages pages) {
    if (pdfState().collection.active) return collect(orientation, std::move(pages));
    const std::optional<QString> file = askForFile();
    if (!file) return std::nullopt;
    std::vector<PdfJob> job;
    job.push_back({orientation, std::move(pages)});
    if (!writePdf(*file, job)) return std::nullopt;
    return file;
}

PdfPrintout::PdfPrintout() {
    pdfState().collection = Collection{};
    pdfState().collection.active = true;
}

PdfPrintout::~PdfPrintout() { pdfState().collection = Collection{}; }

bool PdfPrintout::finish() {
    Collection collected = std::exchange(pdfState().collection, Collection{});
    if (!collected.file || collected.jobs.empty()) return true;
    return writePdf(*collected.file, collected.jobs);
}

bool pdfPrintoutCalledOff() { return pdfState().collection.calledOff; }

void resetPdfPrinter() { pdfState() = PdfPrinterState{}; }

}  // namespace zelvik::printing
