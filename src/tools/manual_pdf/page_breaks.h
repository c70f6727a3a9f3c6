#pragma once

class QTextDocument;

namespace manual_pdf {

// Moves to the next page, by a page break before it, what the document's
// pages would tear apart: a picture from its caption, a heading or a one-line
// introduction from what it introduces, a paragraph's single first or last
// line from the rest. A chapter's or the text's last line or two alone on a
// page take along what stands before them. A table row the page end would
// split goes whole to the next page, where the table continues under its
// heading. The document must be laid out in pages (a page size set).
void keepTogether(QTextDocument& document);

}  // namespace manual_pdf
