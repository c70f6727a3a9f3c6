#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "platform/db/db_test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace zelvik::conductor_db {
namespace {

using db::FieldType;
using db::Value;
using db::testing::errorNumberOf;

TEST(SeiltabelleFormat, HasTheColumnMixOfTheFormat) {
    std::map<std::pair<FieldType, int>, int> counts;
    for (const ColumnSpec& column : kSeiltabelle) {
        ++counts[{column.type, column.size}];
    }
    EXPECT_EQ((counts[{FieldType::Text, 50}]), 5);
    EXPECT_EQ((counts[{FieldType::Text, 250}]), 1);
    EXPECT_EQ((counts[{FieldType::Integer, 0}]), 6);
    EXPECT_EQ((counts[{FieldType::Double, 0}]), 19);
    EXPECT_EQ((counts[{FieldType::Single, 0}]), 36);
    for (std::size_t index = 0; index < kSeiltabelle.size(); ++index) {
        EXPECT_EQ(kSeiltabelle[index].kind == ColumnKind::Reserve, index >= 56) << kSeiltabelle[index].name;
    }
    EXPECT_EQ(sortedSelection(QStringLiteral("TBB: KR 40")),
              QStringLiteral("SELECT * FROM [TBB: KR 40] ORDER BY "
                             "[Seilquerschnitt],[Bezeichnung1],[Norm],[Normjahr],[Normmonat];"));
}

class CreatedTable : public db::testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createSeiltabelle(database_, QStringLiteral("AL1 240"));
    }
    db::Database database_;
};

TEST_F(CreatedTable, HasExactlyTheColumnsInTableOrder) {
    const std::vector<db::FieldDef> fields = database_.tableDefs().item(QStringLiteral("AL1 240")).fields();
    ASSERT_EQ(fields.size(), kSeiltabelle.size());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        EXPECT_EQ(fields[index].name, QString::fromUtf8(kSeiltabelle[index].name));
        EXPECT_EQ(fields[index].type, kSeiltabelle[index].type) << kSeiltabelle[index].name;
        EXPECT_EQ(fields[index].size, kSeiltabelle[index].size) << kSeiltabelle[index].name;
    }
    EXPECT_EQ(database_.openRecordset(QStringLiteral("AL1 240")).recordCount(), 0);
}

TEST_F(CreatedTable, ANameInUseInAnyCaseIsRefusedAndChangesNothing) {
    EXPECT_EQ(errorNumberOf([&] { createSeiltabelle(database_, QStringLiteral("al1 240")); }), 3010);
    EXPECT_EQ(database_.tableDefs().count(), 1);
}

TEST_F(CreatedTable, ColumnsHoldWhatTheirTypeAllows) {
    struct Case {
        const char* column;
        Value value;
        int error;
    };
    const Case cases[] = {
        {"Normjahr", 32767, 0},
        {"Normjahr", 32768, 6},
        {"Bemerkung", QString(250, QLatin1Char('x')), 0},
        {"Bemerkung", QString(251, QLatin1Char('x')), 3163},
        {"Bezeichnung1", QString(50, QLatin1Char('x')), 0},
        {"Bezeichnung1", QString(51, QLatin1Char('x')), 3163},
        {"bei_Globalstrahlung", QStringLiteral("900"), 0},
    };
    db::Recordset recordset = database_.openRecordset(QStringLiteral("AL1 240"));
    recordset.addNew();
    for (const Case& c : cases) {
        EXPECT_EQ(errorNumberOf([&] { recordset.field(QString::fromUtf8(c.column)).setValue(c.value); }), c.error)
            << c.column;
    }
}

TEST_F(CreatedTable, ColumnsAreFoundInAnyCase) {
    addRows(database_, QStringLiteral("AL1 240"), {{{"EModul", 77.0}, {"Stromstaerke", 645.0}, {"seiltemp_max", 80.0}}});
    db::Recordset recordset = database_.openRecordset(QStringLiteral("AL1 240"));
    EXPECT_EQ(recordset.field(QStringLiteral("EMODUL")).value().toText(), QStringLiteral("77"));
    EXPECT_EQ(recordset.field(QStringLiteral("stromstaerke")).value().toText(), QStringLiteral("645"));
    EXPECT_EQ(recordset.field(QStringLiteral("Seiltemp_max")).value().toText(), QStringLiteral("80"));
    ASSERT_NE(findColumn(u"EMODUL"), nullptr);
    EXPECT_STREQ(findColumn(u"EMODUL")->name, "EModul");
    EXPECT_EQ(findColumn(u"EModulus"), nullptr);
}

TEST_F(CreatedTable, FixedOrderSortsByEachKeyInItsPriority) {
    // Each pair differs in one key only; the name says where it must end up.
    addRows(database_, QStringLiteral("AL1 240"),
            {{{"Bemerkung", "6"}, {"Seilquerschnitt", 240.0}, {"Bezeichnung1", "b"}},
             {{"Bemerkung", "1"}, {"Seilquerschnitt", 120.0}, {"Bezeichnung1", "z"}},
             {{"Bemerkung", "5"}, {"Seilquerschnitt", 240.0}, {"Bezeichnung1", "A"}, {"Norm", "EN"}},
             {{"Bemerkung", "4"}, {"Seilquerschnitt", 240.0}, {"Bezeichnung1", "a"}, {"Norm", "DIN"},
              {"Normjahr", 2001}},
             {{"Bemerkung", "3"}, {"Seilquerschnitt", 240.0}, {"Bezeichnung1", "a"}, {"Norm", "DIN"},
              {"Normjahr", 1998}, {"Normmonat", 7}},
             {{"Bemerkung", "2"}, {"Seilquerschnitt", 240.0}, {"Bezeichnung1", "a"}, {"Norm", "DIN"},
              {"Normjahr", 1998}, {"Normmonat", 3}}});
    db::Recordset recordset = database_.openRecordset(sortedSelection(QStringLiteral("AL1 240")));
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Bemerkung")), QStringList({"1", "2", "3", "4", "5", "6"}));
}

}  // namespace
}  // namespace zelvik::conductor_db
