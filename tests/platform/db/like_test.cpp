#include "db_test_support.h"
#include "platform/db/text_compare.h"

#include <gtest/gtest.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

constexpr LikeCase kLikeCases[] = {
    {"243-AL1/39-ST1A", "243*", true},
    {"1243-AL1", "243*", false},
    {"AL/ST 240/40", "AL?ST*", true},
    {"AL1/ST1A", "AL?ST*", false},
    {"al/st", "AL?ST*", true},  // letters without regard to case
    {"Bärlauch", "BÄR*", true},    // umlauts too
    {"ÖL", "öl", true},
    {"Straße", "STRASSE", false},  // no expansion of ß
    {"B", "[!A]*", true},
    {"a", "[!A]*", false},         // the class ignores case as well
    {"", "[!A]*", false},
    {"x5y", "x#y", true},
    {"xay", "x#y", false},
    {"c", "[a-d]", true},
    {"C", "[a-d]", true},
    {"e", "[a-d]", false},
    {"50%", "50%", true},          // % and _ stand for themselves
    {"505", "50%", false},
    {"a_b", "a_b", true},
    {"axb", "a_b", false},
    {"*", "[*]", true},
    {"x", "[*]", false},
    {"[x", "[x", true},            // an unclosed class is a literal bracket
    {"O'Neil", "O'Neil", true},
    {"AL1", "al1", true},          // no wildcard: equality without regard to case
    {"AL1 ", "al1", false},
    {"abcabd", "*abd", true},      // backtracking over a run
    {"anything", "*", true},
    {"", "*", true},
};

TEST(LikeMatches, EnginePatterns) {
    for (const LikeCase& c : kLikeCases) {
        EXPECT_EQ(likeMatches(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
            << c.text << " like " << c.pattern;
    }
}

class LikeInSql : public testing::DatabaseTest {
protected:
    void SetUp() override {
        Database database = createDatabase();
        createTable(database, QStringLiteral("Leiter"),
                    {testing::text("Name", 50), testing::column("Jahr", FieldType::Integer)});
        addRows(database, QStringLiteral("Leiter"),
                {{{"Name", "243-AL1/39-ST1A"}, {"Jahr", 1998}},
                 {{"Name", "al/st 300"}, {"Jahr", 2001}},
                 {{"Name", "O'Neil"}, {"Jahr", 5}},
                 {{"Name", "Öldruck"}, {"Jahr", 0}},
                 {{"Name", Value()}, {"Jahr", Value()}}});
    }

    QStringList namesWhere(const QString& condition) {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(QStringLiteral("SELECT * FROM [Leiter] WHERE ") + condition);
        return columnTexts(recordset, QStringLiteral("Name"));
    }
};

TEST_F(LikeInSql, SelectsWithTheEnginesLike) {
    struct Case {
        const char* condition;
        QStringList names;
    };
    const Case cases[] = {
        {"Name like '243*'", {"243-AL1/39-ST1A"}},
        {"[Leiter].Name like 'AL?ST*'", {"al/st 300"}},
        {"Name like '*'", {"243-AL1/39-ST1A", "al/st 300", "O'Neil", "Öldruck"}},  // Null never matches
        {"Name like '[!A]*'", {"243-AL1/39-ST1A", "O'Neil", "Öldruck"}},
        {"Name like 'O''Neil'", {"O'Neil"}},
        {"Name like \"O'Neil\"", {"O'Neil"}},
        {"Name like 'öLDRUCK'", {"Öldruck"}},
        {"Name like 'AL1/ST1A%'", {}},
        {"Jahr like 2001", {"al/st 300"}},  // a number compared as its text
        {"Jahr like 5 And Name like 'o*'", {"O'Neil"}},
        {"'243-al1/39-st1a' like Name", {"243-AL1/39-ST1A"}},  // a pattern that changes from row to row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesWhere(QString::fromUtf8(c.condition)), c.names) << c.condition;
    }
}

TEST_F(LikeInSql, AnApostropheEndingThePatternEarlyIsRefused) {
    EXPECT_EQ(errorNumberOf([&] { namesWhere(QStringLiteral("Name like 'O'Neil'")); }), 3075);
}

TEST_F(LikeInSql, ASecondStatementInTheTextIsRefused) {
    EXPECT_EQ(errorNumberOf([&] { namesWhere(QStringLiteral("Name like 'x'; DROP TABLE [Leiter]")); }), 3142);
    Database database = Database::open(pathOf());
    EXPECT_EQ(database.tableDefs().count(), 1);
}

}  // namespace
}  // namespace zelvik::db
