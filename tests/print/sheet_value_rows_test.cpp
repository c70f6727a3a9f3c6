#include "main_window/conductor_columns.h"
#include "print/data_sheet_value_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

// The sheet keeps its own drawing order; it must print each column of the
// kind's sheet once, at the column's place and by its rule.
namespace zelvik::print::sheet_values {
namespace {

TEST(SheetValueRows, EachKindPrintsTheColumnsOfItsSheetOnceAtTheirPlaces) {
    for (const std::int16_t kind : {1, 2}) {
        std::map<std::pair<int, int>, int> printed;
        for (const ValueRow& row : valueRows(kind)) ++printed[{row.y, row.x}];
        std::size_t onSheet = 0;
        for (const columns::Column& column : columns::kColumns) {
            const Rule rule = column.sheet.rule.forKind(kind);
            if (rule == Rule::Absent) continue;
            ++onSheet;
            const auto place = std::make_pair(column.sheet.y, column.sheet.x);
            EXPECT_EQ(printed[place], 1) << "kind " << kind << " " << column.name;
        }
        EXPECT_EQ(valueRows(kind).size(), onSheet) << "kind " << kind;
    }
}

}  // namespace
}  // namespace zelvik::print::sheet_values
