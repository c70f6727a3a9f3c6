#pragma once

#include <QString>

namespace zelvik::forms {

// One change of a text: `removed` characters at `start` replaced by `inserted`.
struct TextEdit {
    int start = 0;
    int removed = 0;
    QString inserted;
};

// The one change that turns `before` into `after`; where repeated characters
// leave a choice, the change ends at the caret.
TextEdit editBetween(const QString& before, const QString& after, int caret);

}  // namespace zelvik::forms
