#include "support/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace zelvik::testing {

namespace {

constexpr int kDark = 128;
constexpr int kInked = 200;

// The tool's output, or nothing with a failure that says what to install.
std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: install the package poppler-utils "
                      << "(scripts/install-deps.sh does)";
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

double attribute(const QString& tag, const char* name) {
    const QRegularExpression pattern(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return pattern.match(tag).captured(1).toDouble();
}

QString unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

bool darkAt(const QImage& image, int x, int y, int limit) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < limit;
}

}  // namespace

std::vector<PdfPage> readPdfWords(const QString& path) {
    const std::optional<QByteArray> output = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<PdfPage> pages;
    if (!output) return pages;
    static const QRegularExpression element(QStringLiteral("<(page|word)([^>]*)>([^<]*)"));
    for (const QRegularExpressionMatch& match : element.globalMatch(QString::fromUtf8(*output))) {
        const QString attributes = match.captured(2);
        if (match.captured(1) == QLatin1String("page")) {
            pages.push_back({attribute(attributes, "width"), attribute(attributes, "height"), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back({unescaped(match.captured(3)), attribute(attributes, "xMin"),
                                          attribute(attributes, "yMin"), attribute(attributes, "xMax"),
                                          attribute(attributes, "yMax")});
        }
    }
    return pages;
}

QImage renderPdfPage(const QString& path, int page, int dotsPerInch, const QRect& area) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QStringList arguments{QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"), number,
                          QStringLiteral("-l"), number, QStringLiteral("-singlefile"), QStringLiteral("-gray"),
                          QStringLiteral("-png")};
    if (!area.isNull()) {
        arguments << QStringLiteral("-x") << QString::number(area.x()) << QStringLiteral("-y") << QString::number(area.y())
                  << QStringLiteral("-W") << QString::number(area.width()) << QStringLiteral("-H")
                  << QString::number(area.height());
    }
    if (!runTool(QStringLiteral("pdftoppm"), arguments << path << stem)) return QImage();
    QImage image(stem + QStringLiteral(".png"));
    if (image.isNull()) ADD_FAILURE() << "pdftoppm wrote no page " << page << " of " << path.toStdString();
    return image;
}

std::vector<PdfWord> wordsNamed(const PdfPage& page, const QString& text) {
    std::vector<PdfWord> found;
    std::copy_if(page.words.begin(), page.words.end(), std::back_inserter(found),
                 [&](const PdfWord& word) { return word.text == text; });
    return found;
}

int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += darkAt(image, x, y, kDark) ? 1 : 0;
    return dark;
}

int darkPixelsWithoutPartner(const QImage& drawn, const QImage& reference, int radius) {
    const int width = std::min(drawn.width(), reference.width());
    const int height = std::min(drawn.height(), reference.height());
    int alone = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!darkAt(drawn, x, y, kDark)) continue;
            bool partner = false;
            for (int dy = -radius; dy <= radius && !partner; ++dy)
                for (int dx = -radius; dx <= radius && !partner; ++dx) partner = darkAt(reference, x + dx, y + dy, kInked);
            if (!partner) ++alone;
        }
    }
    return alone;
}

}  // namespace zelvik::testing
