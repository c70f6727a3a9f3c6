#include "platform/forms/text_edit.h"

#include <algorithm>

namespace zelvik::forms {

TextEdit editBetween(const QString& before, const QString& after, int caret) {
    const int shorter = static_cast<int>(std::min(before.size(), after.size()));
    const auto sameFromEnd = [&](int suffix) {
        return before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix);
    };
    // What lies behind the caret is kept first, so that the change ends at the caret.
    const int behindCaret = static_cast<int>(after.size()) - std::clamp(caret, 0, static_cast<int>(after.size()));
    int suffix = 0;
    while (suffix < std::min(shorter, behindCaret) && sameFromEnd(suffix))
        ++suffix;
    int prefix = 0;
    while (prefix < shorter - suffix && before.at(prefix) == after.at(prefix))
        ++prefix;
    while (suffix < shorter - prefix && sameFromEnd(suffix))
        ++suffix;
    return {prefix, static_cast<int>(before.size()) - prefix - suffix,
            after.mid(prefix, after.size() - prefix - suffix)};
}

}  // namespace zelvik::forms
