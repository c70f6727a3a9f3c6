#pragma once

// Reading back the PDF files the printer writes, with poppler-utils
// (pdftotext, pdftoppm). A missing tool fails the test that needs it, with a
// message that names the package: CI installs it, so a silent skip would hide
// untested output.

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace zelvik::testing {

// A word as pdftotext places it, in points from the page's top left corner.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

struct PdfPage {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;
};

// The pages with their words; empty (and a test failure) when the tool is
// missing or the file cannot be read.
std::vector<PdfPage> readPdfWords(const QString& path);

// One page (from 1) rendered at the resolution, in grey, the whole page or
// the area in pixels; a null image (and a test failure) when the tool is
// missing or fails.
QImage renderPdfPage(const QString& path, int page, int dotsPerInch, const QRect& area = QRect());

// The words of the page that equal the text, in reading order.
std::vector<PdfWord> wordsNamed(const PdfPage& page, const QString& text);

// The pixels darker than mid-grey.
int darkPixels(const QImage& image);

// Whether every dark pixel of `drawn` has a dark pixel of `reference` at
// most `radius` pixels away (compared over the area both cover); the count
// of those that have none.
int darkPixelsWithoutPartner(const QImage& drawn, const QImage& reference, int radius);

}  // namespace zelvik::testing
