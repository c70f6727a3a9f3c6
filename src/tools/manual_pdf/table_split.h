#pragma once

class QTextTable;

namespace manual_pdf {

// Splits the table before the row, a row below its heading: that row and the
// ones below it go to a new table right after it, which starts a page and
// opens with a copy of the heading rows. Both keep the table's look: its
// format, its columns' widths as laid out, the cells' formats and the formats
// of their text. The table has no merged cells, as Markdown makes none.
void continueOnNextPage(QTextTable& table, int row);

}  // namespace manual_pdf
