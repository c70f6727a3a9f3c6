#include "platform/forms/multi_line_text.h"

#include "platform/forms/text_edit.h"

namespace zelvik::forms::multi_line_text {
namespace {

constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

// The length in the box of the character or line break that starts at `at`.
int lengthAt(const QString& boxText, int at) {
    return boxText.at(at) == kCr && at + 1 < boxText.size() && boxText.at(at + 1) == kLf ? 2 : 1;
}

}  // namespace

QString shown(const QString& boxText) {
    QString text;
    text.reserve(boxText.size());
    for (int at = 0; at < boxText.size(); at += lengthAt(boxText, at))
        text += boxText.at(at) == kCr ? kLf : boxText.at(at);
    return text;
}

int shownPosition(const QString& boxText, int boxPosition) {
    int shownCount = 0;
    int at = 0;
    while (at < boxPosition && at < boxText.size()) {
        at += lengthAt(boxText, at);
        ++shownCount;
    }
    return at > boxPosition ? shownCount - 1 : shownCount;
}

int boxPosition(const QString& boxText, int shownPosition) {
    int at = 0;
    for (int shownCount = 0; shownCount < shownPosition && at < boxText.size(); ++shownCount)
        at += lengthAt(boxText, at);
    return at;
}

QString afterEdit(const QString& boxText, const QString& edited, int shownCaret) {
    const QString before = shown(boxText);
    const TextEdit edit = editBetween(before, edited, shownCaret);
    QString inserted = edit.inserted;
    inserted.replace(kLf, QStringLiteral("\r\n"));
    const int keptEnd = boxPosition(boxText, edit.start);
    const int keptStart = boxPosition(boxText, edit.start + edit.removed);
    return boxText.left(keptEnd) + inserted + boxText.mid(keptStart);
}

}  // namespace zelvik::forms::multi_line_text
