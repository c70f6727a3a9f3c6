#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPdfWriter;
class QTextDocument;

namespace manual_pdf {

// A4 portrait with the printer's margins and the resolution every manual is
// written in; the layout depends on both.
void setUpWriter(QPdfWriter& writer);

// The Markdown text in the document, in the manuals' font; pictures are
// looked for relative to `folder`.
void readMarkdown(QTextDocument& document, const QString& markdown, const QString& folder);

// Shapes the document (manual_document.h), lays it out on the device's pages
// within the manuals' frame and keeps together what belongs together
// (page_breaks.h). Returns the pictures it could not find; with any, the
// document is not laid out.
QStringList layOutManual(QTextDocument& document, QPagedPaintDevice& device);

// Paints the laid-out document on the device; false when it could not.
bool paintManual(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace manual_pdf
