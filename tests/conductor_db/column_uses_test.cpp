#include "conductor_db/hand_over_layout.h"
#include "conductor_db/record_display_rows.h"
#include "main_window/conductor_columns.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <map>
#include <set>

namespace zelvik::conductor_db {
namespace {

using columns::Column;
using columns::kColumns;

// The display keeps its own order; it must show every column the description
// gives a display rule, once, with that rule and label.
TEST(ColumnUses, TheDisplayShowsEachDisplayedColumnOnceByItsRule) {
    std::map<QString, int> shown;
    for (const HeaderField& field : headerFields()) ++shown[QString::fromLatin1(field.column)];
    for (const DisplayRow& row : displayRows()) ++shown[QString::fromLatin1(row.column)];
    for (const Column& column : kColumns) {
        const bool displayed = column.display.conductorTables != columns::DisplayRule::None;
        EXPECT_EQ(shown[QString::fromLatin1(column.name)], displayed ? 1 : 0) << column.name;
    }
    for (const DisplayRow& row : displayRows()) {
        for (const Column& column : kColumns) {
            if (QLatin1String(column.name) != QLatin1String(row.column)) continue;
            EXPECT_EQ(row.valueLabel, column.controls.displayLabel) << column.name;
            EXPECT_EQ(row.conductorTables, column.display.conductorTables) << column.name;
            EXPECT_EQ(row.busbarTables, column.display.busbarTables) << column.name;
        }
    }
}

int widthOf(const Column& column) {
    switch (column.handOver.rule) {
    case columns::HandOverRule::Text: return column.size;
    case columns::HandOverRule::Int16: return 2;
    case columns::HandOverRule::DoubleOfSingle: return 8;
    case columns::HandOverRule::None: return 0;
    default: return 4;
    }
}

TEST(ColumnUses, TheHandOverFieldsLieInTheRecordWithoutOverlapAndReadALabel) {
    std::map<int, const Column*> byOffset;
    for (const Column& column : kColumns) {
        if (column.handOver.rule == columns::HandOverRule::None) continue;
        EXPECT_TRUE(byOffset.emplace(column.handOver.offset, &column).second) << column.name;
        const bool code = column.handOver.rule == columns::HandOverRule::Code;
        EXPECT_EQ(column.controls.displayLabel == nullptr, code) << column.name;
    }
    int end = 0;
    for (const auto& [offset, column] : byOffset) {
        EXPECT_GE(offset, end) << column->name;
        end = offset + widthOf(*column);
    }
    EXPECT_LE(end, kEinseilDatensatzLength);
}

// The keys are the other program's names; each takes the label of a shown column.
TEST(ColumnUses, EachSettingsKeyReadsAShownColumnOrTheTypeCode) {
    QSet<QString> keys;
    for (const SeildatenKey& key : kSeildatenKeys) {
        keys.insert(QString::fromLatin1(key.key));
        const Column& column = columns::column(key.column);
        EXPECT_TRUE(column.controls.displayLabel != nullptr || key.column == columns::Id::conductor_type) << key.key;
    }
    EXPECT_EQ(keys.size(), static_cast<qsizetype>(kSeildatenKeys.size()));
}

}  // namespace
}  // namespace zelvik::conductor_db
