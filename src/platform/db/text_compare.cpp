#include "platform/db/text_compare.h"

#include <algorithm>
#include <vector>

namespace zelvik::db {

int compareIgnoringCase(QStringView left, QStringView right) {
    return left.compare(right, Qt::CaseInsensitive);
}

bool equalIgnoringCase(QStringView left, QStringView right) {
    return compareIgnoringCase(left, right) == 0;
}

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

int compareUtf8IgnoringCase(const char* left, int leftLength, const char* right, int rightLength) {
    int i = 0;
    for (; i < leftLength && i < rightLength; ++i) {
        const auto l = static_cast<unsigned char>(left[i]);
        const auto r = static_cast<unsigned char>(right[i]);
        if (l >= 0x80 || r >= 0x80) {
            // Everything before is ASCII, so both sides start a character here.
            return compareIgnoringCase(QString::fromUtf8(left + i, leftLength - i),
                                       QString::fromUtf8(right + i, rightLength - i));
        }
        const char lf = asciiLower(static_cast<char>(l));
        const char rf = asciiLower(static_cast<char>(r));
        if (lf != rf) {
            return lf < rf ? -1 : 1;
        }
    }
    if (leftLength == rightLength) {
        return 0;
    }
    return i == leftLength ? -1 : 1;
}

// One element of a compiled pattern; every element but AnyRun matches one character.
struct LikePattern::Element {
    enum class Kind { AnyRun, AnyOne, Digit, Literal, Class };
    Kind kind = Kind::Literal;
    QChar literal;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;  // folded, inclusive

    bool matches(QChar c) const {
        switch (kind) {
        case Kind::AnyOne:
            return true;
        case Kind::Digit:
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case Kind::Literal:
            return c == literal;
        case Kind::Class: {
            bool inClass = false;
            for (const auto& [low, high] : ranges) {
                inClass = inClass || (c >= low && c <= high);
            }
            return inClass != negated;
        }
        case Kind::AnyRun:
            break;
        }
        return false;
    }
};

namespace {

using PatternElement = LikePattern::Element;

// Parses "[...]" starting after the "["; returns false for an unclosed class,
// which then stands for a literal "[".
bool parseClass(const QString& pattern, qsizetype& pos, PatternElement& element) {
    qsizetype end = pattern.indexOf(QLatin1Char(']'), pos);
    if (end < 0) {
        return false;
    }
    element.kind = PatternElement::Kind::Class;
    qsizetype i = pos;
    if (i < end && pattern[i] == QLatin1Char('!')) {
        element.negated = true;
        ++i;
    }
    while (i < end) {
        const QChar low = pattern[i];
        if (i + 2 < end && pattern[i + 1] == QLatin1Char('-')) {
            element.ranges.emplace_back(low, pattern[i + 2]);
            i += 3;
        } else {
            element.ranges.emplace_back(low, low);
            ++i;
        }
    }
    pos = end + 1;
    return true;
}

std::vector<PatternElement> compile(const QString& foldedPattern) {
    std::vector<PatternElement> elements;
    qsizetype pos = 0;
    while (pos < foldedPattern.size()) {
        const QChar c = foldedPattern[pos++];
        PatternElement element;
        if (c == QLatin1Char('*')) {
            element.kind = PatternElement::Kind::AnyRun;
        } else if (c == QLatin1Char('?')) {
            element.kind = PatternElement::Kind::AnyOne;
        } else if (c == QLatin1Char('#')) {
            element.kind = PatternElement::Kind::Digit;
        } else if (c == QLatin1Char('[') && parseClass(foldedPattern, pos, element)) {
            if (element.ranges.empty() && !element.negated) {
                continue;  // "[]" matches the empty text
            }
        } else {
            element.literal = c;
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

// Wildcard matching with backtracking to the last run, linear for the usual
// patterns; foldedAt(i) is the text's i-th character, case folded.
template <class FoldedAt>
bool matchElements(qsizetype size, FoldedAt foldedAt, const std::vector<PatternElement>& elements) {
    std::size_t p = 0;
    qsizetype t = 0;
    std::size_t starP = elements.size();
    qsizetype starT = 0;
    while (t < size) {
        if (p < elements.size() && elements[p].kind == PatternElement::Kind::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < elements.size() && elements[p].matches(foldedAt(t))) {
            ++p;
            ++t;
        } else if (starP != elements.size()) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < elements.size() && elements[p].kind == PatternElement::Kind::AnyRun) {
        ++p;
    }
    return p == elements.size();
}

}  // namespace

LikePattern::LikePattern(QStringView pattern) : elements_(compile(pattern.toString().toCaseFolded())) {}

LikePattern::~LikePattern() = default;

bool LikePattern::matches(QStringView text) const {
    // Plain ASCII, the usual designation, folds character by character without a copy.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        return matchElements(text.size(), [text](qsizetype i) { return QChar(asciiLower(text[i].toLatin1())); },
                             elements_);
    }
    const QString folded = text.toString().toCaseFolded();
    return matchElements(folded.size(), [&folded](qsizetype i) { return folded[i]; }, elements_);
}

bool likeMatches(QStringView text, QStringView pattern) {
    return LikePattern(pattern).matches(text);
}

}  // namespace zelvik::db
