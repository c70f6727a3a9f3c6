#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace zelvik::db {

// Text order without regard to case (umlauts included): <0, 0 or >0.
int compareIgnoringCase(QStringView left, QStringView right);

// The same order on UTF-8 bytes, as the SQLite collation calls it; plain ASCII
// is compared without converting.
int compareUtf8IgnoringCase(const char* left, int leftLength, const char* right, int rightLength);

bool equalIgnoringCase(QStringView left, QStringView right);

// The engine's `like`: "*" any run of characters, "?" one character, "#" one
// digit, "[abc]", "[a-z]" and "[!a-z]" one character of (or not of) a class;
// "%" and "_" stand for themselves. Letters match without regard to case.
bool likeMatches(QStringView text, QStringView pattern);

// The same match with a pattern compiled once, for many texts.
class LikePattern {
public:
    explicit LikePattern(QStringView pattern);
    ~LikePattern();
    LikePattern(const LikePattern&) = delete;
    LikePattern& operator=(const LikePattern&) = delete;

    bool matches(QStringView text) const;

    struct Element;

private:
    std::vector<Element> elements_;
};

}  // namespace zelvik::db
