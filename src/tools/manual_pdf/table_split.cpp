#include "table_split.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <numeric>
#include <vector>

namespace manual_pdf {
namespace {

// The widths the layout gave the columns, read from the table's first row:
// a cell's text width, and beside it the cell's padding, the same in each.
std::vector<double> columnWidths(const QTextTable& table) {
    const QAbstractTextDocumentLayout* layout = table.document()->documentLayout();
    std::vector<double> lefts;
    std::vector<double> widths;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextBlock block = table.cellAt(0, column).firstCursorPosition().block();
        lefts.push_back(layout->blockBoundingRect(block).left());
        widths.push_back(block.layout()->lineAt(0).width());
    }
    const double padding = lefts.size() > 1 ? lefts[1] - lefts[0] - widths[0] : 0;
    for (double& width : widths) width += padding;
    return widths;
}

// Keeps the columns as wide as the layout made them for all the rows, in the
// table's part and in its continuation alike.
void keepColumnWidths(const QTextTable& table, QTextTableFormat& format) {
    if (table.columns() < 2 || !format.columnWidthConstraints().isEmpty()) return;
    const std::vector<double> widths = columnWidths(table);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<QTextLength> constraints;
    for (double width : widths) constraints << QTextLength(QTextLength::PercentageLength, 100 * width / total);
    format.setColumnWidthConstraints(constraints);
}

void copyCell(const QTextTableCell& from, QTextTableCell to) {
    to.setFormat(from.format());
    QTextCursor source = from.firstCursorPosition();
    source.setPosition(from.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QTextCursor target = to.firstCursorPosition();
    // A fragment of a single block brings its text's formats but not the block's.
    target.setBlockFormat(source.blockFormat());
    target.setBlockCharFormat(source.blockCharFormat());
    target.insertFragment(source.selection());
}

void copyRow(const QTextTable& from, int row, QTextTable& to, int toRow) {
    for (int column = 0; column < from.columns(); ++column)
        copyCell(from.cellAt(row, column), to.cellAt(toRow, column));
}

}  // namespace

void continueOnNextPage(QTextTable& table, int row) {
    const int heading = table.format().headerRowCount();
    QTextTableFormat format = table.format();
    keepColumnWidths(table, format);
    table.setFormat(format);
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Right after the table's end; the empty paragraph the document keeps
    // between two tables takes no room in the layout.
    QTextCursor after(table.document());
    after.setPosition(table.lastPosition() + 1);
    QTextTable* continuation = after.insertTable(heading + table.rows() - row, table.columns(), format);
    for (int index = 0; index < heading; ++index) copyRow(table, index, *continuation, index);
    for (int index = row; index < table.rows(); ++index) copyRow(table, index, *continuation, heading + index - row);
    table.removeRows(row, table.rows() - row);
}

}  // namespace manual_pdf
