#include "page_breaks.h"
#include "table_split.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace manual_pdf {
namespace {

// Fewer lines than this of a paragraph or rows of a table, alone on a page,
// read as torn off; so do fewer lines than kFewestAtAnEnd of a chapter's or
// the text's end alone on a page.
constexpr int kFewestOnAPage = 2;
constexpr int kFewestAtAnEnd = 3;
// Every fix moves only what follows it, so this many always suffice for a manual.
constexpr int kMostFixes = 1000;

// A paragraph, heading, list item or picture of the text, or a table.
struct Element {
    QTextBlock block;
    QTextTable* table = nullptr;
};

// The pages something lies on, and how many lines (of a table: rows below its
// heading) the first and the last of them hold.
struct Span {
    int first = 0;
    int last = 0;
    int onFirst = 0;
    int onLast = 0;
    int lines = 0;

    void add(int page) {
        if (lines == 0) first = page;
        onFirst += page == first ? 1 : 0;
        onLast = page == last && lines > 0 ? onLast + 1 : 1;
        last = std::max(last, page);
        ++lines;
    }
};

class Pages {
public:
    explicit Pages(const QTextDocument& document) : document_(document) {}

    int pageAt(double y) const { return static_cast<int>(std::floor(y / document_.pageSize().height())); }
    int lastPage() const { return document_.pageCount() - 1; }

    Span ofBlock(const QTextBlock& block) const {
        const QTextLayout* layout = block.layout();
        const double top = document_.documentLayout()->blockBoundingRect(block).top();
        Span span;
        for (int index = 0; index < layout->lineCount(); ++index) span.add(pageAt(top + layout->lineAt(index).y()));
        return span;
    }

    // From the first page of any of its cells' lines to the last.
    Span ofRow(const QTextTable& table, int row) const {
        Span span;
        span.first = lastPage() + 1;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const Span lines = ofBlock(it.currentBlock());
                if (lines.lines == 0) continue;
                span.first = std::min(span.first, lines.first);
                span.last = std::max(span.last, lines.last);
            }
        }
        return span;
    }

    Span ofTable(const QTextTable& table) const {
        Span span;
        for (int row = table.format().headerRowCount(); row < table.rows(); ++row) span.add(ofRow(table, row).first);
        return span;
    }

    Span of(const Element& element) const {
        return element.table != nullptr ? ofTable(*element.table) : ofBlock(element.block);
    }

private:
    const QTextDocument& document_;
};

std::vector<Element> elementsOf(const QTextDocument& document) {
    std::vector<Element> elements;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            elements.push_back({QTextBlock(), table});
        else if (it.currentBlock().isValid())
            elements.push_back({it.currentBlock(), nullptr});
    }
    return elements;
}

bool holdsPicture(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().isImageFormat()) return true;
    }
    return false;
}

// A heading, a picture (its caption follows it), or a paragraph of one line
// before a picture, a table or a list; an empty one introduces nothing.
bool introduces(const Pages& pages, const Element& element, const Element& next) {
    if (element.table != nullptr || element.block.textList() != nullptr || element.block.text().isEmpty()) return false;
    if (element.block.blockFormat().headingLevel() > 0 || holdsPicture(element.block)) return true;
    const bool nextIsShown = next.table != nullptr || holdsPicture(next.block) || next.block.textList() != nullptr;
    return nextIsShown && pages.ofBlock(element.block).lines == 1;
}

// What must go to the next page where a list leaves a single item alone on a
// page: the first item with it, or the item before the last one.
std::optional<std::size_t> listItemToMove(const Pages& pages, const std::vector<Element>& elements,
                                          std::size_t index) {
    const QTextList* list = elements[index].block.textList();
    if (list->count() < 2 * kFewestOnAPage) return std::nullopt;
    const int item = list->itemNumber(elements[index].block);
    const auto pageOfItem = [&](int number) { return pages.ofBlock(list->item(number)).first; };
    const int page = pageOfItem(item);
    if (item == 0 && pageOfItem(1) > page) return index;
    if (item == list->count() - 1 && pageOfItem(item - 1) < page) return index - 1;
    return std::nullopt;
}

// Whether the table's first row below its heading lies across a page end.
bool firstRowIsSplit(const Pages& pages, const QTextTable& table) {
    const int row = table.format().headerRowCount();
    if (row >= table.rows()) return false;
    const Span span = pages.ofRow(table, row);
    return span.first != span.last;
}

// What must go to the next page so that the element (no table) is not torn
// apart: a picture, a paragraph or list item with a single line on a page, a
// list with a single item on a page.
std::optional<std::size_t> toMoveForElement(const Pages& pages, const std::vector<Element>& elements,
                                            std::size_t index) {
    const Element& element = elements[index];
    if (element.block.textList() != nullptr) {
        if (std::optional<std::size_t> item = listItemToMove(pages, elements, index)) return item;
    }
    const Span span = pages.of(element);
    if (span.first == span.last) return std::nullopt;
    const bool torn = holdsPicture(element.block) || span.onFirst < kFewestOnAPage || span.onLast < kFewestOnAPage;
    return torn ? std::optional<std::size_t>(index) : std::nullopt;
}

// The lines (of a table: rows) that follow the element on its last page, up to `enough`.
int linesFollowingOnItsPage(const Pages& pages, const std::vector<Element>& elements, std::size_t index, int enough) {
    const int page = pages.of(elements[index]).last;
    int lines = 0;
    for (std::size_t next = index + 1; next < elements.size() && lines < enough; ++next) {
        const Span span = pages.of(elements[next]);
        if (span.first > page) break;
        lines += span.first == span.last ? span.lines : span.onFirst;
    }
    return lines;
}

// A heading needs two lines of its text below it; anything else that
// introduces needs what it introduces to start on its page.
bool standsApartFromNext(const Pages& pages, const std::vector<Element>& elements, std::size_t index) {
    if (index + 1 >= elements.size() || !introduces(pages, elements[index], elements[index + 1])) return false;
    if (elements[index].block.blockFormat().headingLevel() > 0)
        return linesFollowingOnItsPage(pages, elements, index, kFewestOnAPage) < kFewestOnAPage;
    return pages.of(elements[index + 1]).first > pages.of(elements[index]).last;
}

std::optional<std::size_t> toMove(const Pages& pages, const std::vector<Element>& elements, std::size_t index) {
    if (std::optional<std::size_t> torn = toMoveForElement(pages, elements, index)) return torn;
    return standsApartFromNext(pages, elements, index) ? std::optional<std::size_t>(index) : std::nullopt;
}

bool breaksBefore(const QTextBlock& block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

bool breaksBefore(const Element& element) {
    if (element.table != nullptr)
        return element.table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    return breaksBefore(element.block);
}

void breakBefore(const QTextBlock& block) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
}

void breakBefore(const Element& element) {
    if (element.table == nullptr) {
        breakBefore(element.block);
        return;
    }
    QTextTableFormat format = element.table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    element.table->setFormat(format);
}

using Fix = std::function<void()>;

// A break before the element, or before what introduces it; none where there is one already.
std::optional<Fix> moveToNextPage(const Pages& pages, const std::vector<Element>& elements, std::size_t index) {
    while (index > 0 && introduces(pages, elements[index - 1], elements[index])) --index;
    if (index == 0 || breaksBefore(elements[index])) return std::nullopt;
    const Element element = elements[index];
    return [element] { breakBefore(element); };
}

// A row of the table split across two pages goes to the next one whole, as
// the first row of the table's continuation there. The first row below the
// heading goes with the whole table (fixTable).
std::optional<Fix> moveSplitRow(const Pages& pages, QTextTable& table) {
    for (int row = table.format().headerRowCount() + 1; row < table.rows(); ++row) {
        const Span span = pages.ofRow(table, row);
        if (span.first == span.last) continue;
        return [&table, row] { continueOnNextPage(table, row); };
    }
    return std::nullopt;
}

// The lines on each page and whether a picture stands there. A table row
// counts as many lines as its tallest cell holds on the page.
struct PageContent {
    std::vector<int> lines;
    std::vector<bool> picture;
};

void addBlockLines(const Pages& pages, const QTextBlock& block, std::vector<int>& lines) {
    const QTextLayout* layout = block.layout();
    const double top = block.document()->documentLayout()->blockBoundingRect(block).top();
    for (int index = 0; index < layout->lineCount(); ++index) {
        const int page = pages.pageAt(top + layout->lineAt(index).y());
        if (page >= 0 && page < static_cast<int>(lines.size())) ++lines[static_cast<std::size_t>(page)];
    }
}

void addRowLines(const Pages& pages, const QTextTable& table, int row, std::vector<int>& lines) {
    std::vector<int> tallest(lines.size(), 0);
    for (int column = 0; column < table.columns(); ++column) {
        std::vector<int> cell(lines.size(), 0);
        const QTextTableCell at = table.cellAt(row, column);
        for (QTextFrame::iterator it = at.begin(); !it.atEnd(); ++it) addBlockLines(pages, it.currentBlock(), cell);
        for (std::size_t page = 0; page < lines.size(); ++page) tallest[page] = std::max(tallest[page], cell[page]);
    }
    for (std::size_t page = 0; page < lines.size(); ++page) lines[page] += tallest[page];
}

PageContent contentOfPages(const Pages& pages, const std::vector<Element>& elements) {
    const auto count = static_cast<std::size_t>(pages.lastPage() + 1);
    PageContent content{std::vector<int>(count, 0), std::vector<bool>(count, false)};
    for (const Element& element : elements) {
        if (element.table != nullptr) {
            for (int row = 0; row < element.table->rows(); ++row)
                addRowLines(pages, *element.table, row, content.lines);
            continue;
        }
        addBlockLines(pages, element.block, content.lines);
        const Span span = pages.ofBlock(element.block);
        if (holdsPicture(element.block) && span.lines > 0) content.picture[static_cast<std::size_t>(span.first)] = true;
    }
    return content;
}

void noBreakBefore(const QTextBlock& block) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(block).mergeBlockFormat(format);
}

// What stands before the element goes to its page. A break before the
// element (Markdown makes none: one of these fixes put it there) moves
// before what stands there; a table's continuation keeps its own.
std::optional<Fix> moveAlongWithPrevious(const Pages& pages, const std::vector<Element>& elements,
                                         std::size_t index) {
    const Element element = elements[index];
    const bool breaks = breaksBefore(element);
    if (breaks && element.table != nullptr) return std::nullopt;
    const std::optional<Fix> moveBefore = moveToNextPage(pages, elements, index - 1);
    if (!moveBefore) return std::nullopt;
    return [block = element.block, breaks, moveBefore] {
        if (breaks) noBreakBefore(block);
        (*moveBefore)();
    };
}

// A page after the first that holds only a line or two, the end of a chapter
// before one that starts a page or the text's end: what stood before them
// follows them there. A page with a picture is left as it is (it may stand
// alone for its size).
std::optional<Fix> fillShortPage(const Pages& pages, const std::vector<Element>& elements) {
    const PageContent content = contentOfPages(pages, elements);
    for (int page = 1; page <= pages.lastPage(); ++page) {
        const auto at = static_cast<std::size_t>(page);
        if (content.lines[at] == 0 || content.lines[at] >= kFewestAtAnEnd || content.picture[at]) continue;
        const auto firstOnIt = std::find_if(elements.begin(), elements.end(),
                                            [&](const Element& element) { return pages.of(element).last >= page; });
        if (firstOnIt == elements.end()) continue;
        const auto index = static_cast<std::size_t>(firstOnIt - elements.begin());
        const bool whollyOnIt = pages.of(*firstOnIt).first == page;
        std::optional<Fix> fix = whollyOnIt && index > 0 ? moveAlongWithPrevious(pages, elements, index)
                                                         : moveToNextPage(pages, elements, index);
        if (fix) return fix;
    }
    return std::nullopt;
}

// A table over pages whose last page would hold a single row: the row before
// it goes along, the table continuing there under its heading, so that the
// table need not move whole. Not where fewer than two rows would stay behind.
std::optional<Fix> moveRowToLonelyLastRow(const Span& span, QTextTable& table) {
    const int rowsLeft = span.lines - span.onLast - 1;
    const int leftOnFirst = span.last - span.first == 1 ? span.onFirst - 1 : span.onFirst;
    if (rowsLeft < kFewestOnAPage || leftOnFirst < kFewestOnAPage) return std::nullopt;
    const int row = table.rows() - span.onLast - 1;
    return [&table, row] { continueOnNextPage(table, row); };
}

// The first problem of a table, from its top: its first row split or alone on
// a page (the table moves whole), a later row split, a single row on its last page.
std::optional<Fix> fixTable(const Pages& pages, const std::vector<Element>& elements, std::size_t index) {
    QTextTable& table = *elements[index].table;
    const Span span = pages.ofTable(table);
    const bool overPages = span.first != span.last;
    if (firstRowIsSplit(pages, table) || (overPages && span.onFirst < kFewestOnAPage)) {
        if (std::optional<Fix> fix = moveToNextPage(pages, elements, index)) return fix;
    }
    if (std::optional<Fix> fix = moveSplitRow(pages, table)) return fix;
    if (!overPages || span.onLast >= kFewestOnAPage) return std::nullopt;
    if (std::optional<Fix> fix = moveRowToLonelyLastRow(span, table)) return fix;
    return moveToNextPage(pages, elements, index);
}

std::optional<Fix> fixElement(const Pages& pages, const std::vector<Element>& elements, std::size_t index) {
    if (elements[index].table != nullptr) return fixTable(pages, elements, index);
    const std::optional<std::size_t> moved = toMove(pages, elements, index);
    return moved ? moveToNextPage(pages, elements, *moved) : std::nullopt;
}

std::optional<Fix> firstFix(const QTextDocument& document) {
    const Pages pages(document);
    const std::vector<Element> elements = elementsOf(document);
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (std::optional<Fix> fix = fixElement(pages, elements, index)) return fix;
    }
    return fillShortPage(pages, elements);
}

void layOutAnew(QTextDocument& document) {
    // The layout follows a change lazily; pages are read from a finished one.
    document.markContentsDirty(0, document.characterCount());
    document.pageCount();
}

}  // namespace

void keepTogether(QTextDocument& document) {
    // The first problem is settled first: a fix moves only what follows it.
    for (int fixes = 0; fixes < kMostFixes; ++fixes) {
        layOutAnew(document);
        const std::optional<Fix> fix = firstFix(document);
        if (!fix) return;
        (*fix)();
    }
}

}  // namespace manual_pdf
