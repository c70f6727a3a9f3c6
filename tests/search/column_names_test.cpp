#include "conductor_db/seiltabelle.h"
#include "search/extended_criteria.h"
#include "search/whole_database_run.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

// The search writes column names into its statements in an order and letter
// case of its own; each must still name a column of the format.
namespace zelvik::search {
namespace {

TEST(SearchColumnNames, TheCopyListNamesEachColumnOnceAndOnlyColumnsThatAreReadOrWritten) {
    QSet<const conductor_db::ColumnSpec*> listed;
    for (const char* name : kCopyList) {
        const conductor_db::ColumnSpec* column = conductor_db::findColumn(QString::fromLatin1(name));
        ASSERT_NE(column, nullptr) << name;
        EXPECT_NE(column->kind, conductor_db::ColumnKind::Reserve) << name;
        EXPECT_TRUE(!listed.contains(column)) << name << " twice";
        listed.insert(column);
    }
}

TEST(SearchColumnNames, EachCriterionComparesAColumnOfTheFormat) {
    for (const CriteriaBox& row : criteriaBoxes()) {
        if (row.feeds == Feeds::Nothing) continue;
        EXPECT_EQ(conductor_db::findColumn(columnOf(row)), &columns::column(row.column.id)) << columnOf(row).toStdString();
    }
}

}  // namespace
}  // namespace zelvik::search
