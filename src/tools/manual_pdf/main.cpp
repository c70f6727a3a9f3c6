// zelvik60-manual-pdf SOURCE.md OUTPUT.pdf: a manual written in Markdown as an
// A4 PDF file with numbered pages. Chapters run on; a picture keeps its
// caption and a heading the text it heads (page_breaks.h). A picture that
// cannot be found or a file that cannot be written fails the run, and then
// OUTPUT.pdf is left as it was.

#include "manual_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <optional>

namespace {

// What went wrong, or nothing.
using Problem = std::optional<QString>;

Problem readManual(const QString& path, QTextDocument& document) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read %1: %2").arg(path, source.errorString());
    manual_pdf::readMarkdown(document, QString::fromUtf8(source.readAll()), QFileInfo(source).absolutePath());
    return std::nullopt;
}

Problem writeManual(QTextDocument& document, const QString& path) {
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
    QPdfWriter writer(&output);
    manual_pdf::setUpWriter(writer);
    writer.setTitle(document.begin().text());
    writer.setCreator(QStringLiteral("zelvik60-manual-pdf"));

    const QStringList missing = manual_pdf::layOutManual(document, writer);
    if (!missing.isEmpty()) return QStringLiteral("picture not found: ") + missing.join(QStringLiteral(", "));
    if (!manual_pdf::paintManual(document, writer))
        return QStringLiteral("cannot write %1: the pages could not be painted").arg(path);
    // A commit alone misses a write that fails as the file closes (a full disk).
    if (!output.flush() || output.error() != QFileDevice::NoError || !output.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, output.errorString());
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only fonts are needed, no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zelvik60-manual-pdf SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    QTextDocument document;
    Problem problem = readManual(QString::fromLocal8Bit(argv[1]), document);
    if (!problem) problem = writeManual(document, QString::fromLocal8Bit(argv[2]));
    if (!problem) return 0;
    std::fprintf(stderr, "%s\n", qPrintable(*problem));
    return 1;
}
