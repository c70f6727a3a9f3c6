#include "main_window/conductor_columns.h"
#include "main_window/field_pairs.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <set>

namespace zelvik::columns {
namespace {

TEST(ConductorColumns, EachColumnHasANameBoxAndLabelOfItsOwn) {
    QSet<QString> names;
    std::set<form1_refs::ControlRef> boxes;
    std::set<form1_refs::ControlRef> labels;
    for (const Column& column : kColumns) {
        names.insert(QString::fromLatin1(column.name).toLower());
        if (column.controls.inputBox != nullptr) {
            EXPECT_TRUE(boxes.insert(column.controls.inputBox).second) << column.name;
        }
        if (column.controls.displayLabel != nullptr) {
            EXPECT_TRUE(labels.insert(column.controls.displayLabel).second) << column.name;
        }
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(kColumnCount)) << "names differ only in case";
}

TEST(ConductorColumns, ReserveColumnsAreNeitherShownNorTakenNorHandedOver) {
    for (const Column& column : kColumns) {
        if (column.kind != ColumnKind::Reserve) continue;
        EXPECT_EQ(column.controls.inputBox, nullptr) << column.name;
        EXPECT_EQ(column.controls.displayLabel, nullptr) << column.name;
        EXPECT_EQ(column.check, CheckRule::None) << column.name;
        EXPECT_EQ(column.write.conductorTables, WriteRule::None) << column.name;
        EXPECT_EQ(column.write.busbarTables, WriteRule::None) << column.name;
        EXPECT_EQ(column.handOver.rule, HandOverRule::None) << column.name;
    }
}

// The layout switches keep their own order; it must hold every column with a
// box beside a label once, as the description pairs them.
TEST(ConductorColumns, TheFieldPairsAreTheColumnsWithABoxBesideALabel) {
    std::set<form1_refs::ControlRef> walked;
    for (const field_panel::FieldPair& pair : field_panel::fieldPairs()) {
        EXPECT_TRUE(walked.insert(pair.inputBox).second);
    }
    std::size_t paired = 0;
    for (const Column& column : kColumns) {
        if (column.controls.inputBox == nullptr || column.controls.displayLabel == nullptr) continue;
        ++paired;
        EXPECT_EQ(walked.count(column.controls.inputBox), 1u) << column.name;
    }
    EXPECT_EQ(walked.size(), paired);
    for (const field_panel::FieldPair& pair : field_panel::fieldPairs()) {
        for (const Column& column : kColumns) {
            if (column.controls.inputBox != pair.inputBox) continue;
            EXPECT_EQ(pair.displayLabel, column.controls.displayLabel) << column.name;
            EXPECT_EQ(pair.shownFor, column.controls.shownFor) << column.name;
        }
    }
}

}  // namespace
}  // namespace zelvik::columns
