#pragma once

#include <QStringList>

class QTextDocument;

namespace manual_pdf {

// Shapes a manual read from Markdown for the page: tables across the text
// width with thin lines and their heading row repeated on every page,
// pictures shrunk to the text width (`textWidth` in pixels of a 96 dpi
// screen), space above each chapter. Returns the pictures it could not find.
QStringList shapeManual(QTextDocument& document, double textWidth);

}  // namespace manual_pdf
