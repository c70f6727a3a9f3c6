/*
 * Checks the two naming rules behind the new-table dialog directly, without form or database:
 * which typed names are refused for their prefix, and how the final name is built.
 */
#include "conductor_db/new_table.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace zelvik::conductor_db {
namespace {

struct PrefixCase {
    const char* name;
    bool refused;
};

// The check compares whole spellings instead of ignoring case, so "tBB1" passes. Names shorter
// than three characters never match.
TEST(NewTableName, OnlyTheThreeSpellingsOfTheBusbarPrefixAreRefused) {
    const PrefixCase cases[] = {
        {"TBB", true},      {"tbb", true},    {"Tbb", true},   {"tbb 1", true}, {"Tbb1", true},
        {"TBB-X", true},    {"TBB: X", true}, {"TBb1", false}, {"tBB1", false}, {"TbB1", false},
        {"TB B", false},    {"xTBB", false},  {"TB", false},   {"T", false},    {"", false},
        {"TB ", false},     {"T B", false},
    };
    for (const PrefixCase& c : cases) EXPECT_EQ(typesBusbarPrefix(QString::fromLatin1(c.name)), c.refused) << c.name;
}

TEST(NewTableName, BusbarTablesGetThePrefixConductorTablesKeepTheName) {
    EXPECT_EQ(finalTableName(QStringLiteral("kr 40"), 2), "TBB: kr 40");
    EXPECT_EQ(finalTableName(QStringLiteral("al1 240"), 1), "al1 240");
}

}  // namespace
}  // namespace zelvik::conductor_db
