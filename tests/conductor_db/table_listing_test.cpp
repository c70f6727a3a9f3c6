#include "conductor_db/listing_test.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "platform/db/db_test_support.h"

#include <gtest/gtest.h>

namespace zelvik::conductor_db {
namespace {

const QString kQueryTable = QStringLiteral("Suchergebnis / Query result");

std::vector<db::FieldDef> formatColumns() {
    std::vector<db::FieldDef> fields;
    for (const ColumnSpec& column : kSeiltabelle) {
        fields.push_back({QString::fromUtf8(column.name), column.type, column.size});
    }
    return fields;
}

std::vector<db::FieldDef> withExtraColumns(int extra) {
    std::vector<db::FieldDef> fields = formatColumns();
    for (int index = 0; index < extra; ++index) {
        fields.push_back({QStringLiteral("Zusatz%1").arg(index), db::FieldType::Double, 0});
    }
    return fields;
}

class ListingTest : public db::testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        for (const char* name : {"LEITER", "TBB: KR 40", "tbb x", "Tbb y"}) {
            createSeiltabelle(database_, QString::fromUtf8(name));
        }
        createSeiltabelle(database_, kQueryTable);

        std::vector<db::FieldDef> short66 = formatColumns();
        short66.pop_back();
        createTable(database_, QStringLiteral("C66"), short66);
        createTable(database_, QStringLiteral("C80"), withExtraColumns(13));
        createTable(database_, QStringLiteral("C81"), withExtraColumns(14));

        std::vector<db::FieldDef> swapped = formatColumns();
        std::swap(swapped[2], swapped[3]);
        createTable(database_, QStringLiteral("ORDER"), swapped);
        std::vector<db::FieldDef> lower = formatColumns();
        lower[0].name = QStringLiteral("bezeichnung1");
        createTable(database_, QStringLiteral("LOWER"), lower);

        addRows(database_, QStringLiteral("LEITER"), {{{"Bezeichnung1", "x"}}});
        database_.execute(QStringLiteral("ANALYZE"));  // an engine table of its own
    }

    QStringList listed(int tabellenart) {
        QStringList names;
        const db::TableDefs tables = database_.tableDefs();
        db::Recordset recordset;
        for (int index = 0; index < tables.count(); ++index) {
            if (passesListingTest(database_, tables.item(index), tabellenart, kQueryTable, recordset)) {
                names << tables.item(index).name();
            }
        }
        return names;
    }

    db::Database database_;
};

TEST_F(ListingTest, ListsTheTablesOfEachKind) {
    EXPECT_EQ(listed(1), QStringList({"C80", "LEITER", "tbb x", "Tbb y"}));
    EXPECT_EQ(listed(2), QStringList({"TBB: KR 40"}));
    EXPECT_EQ(listed(3), QStringList());
}

TEST_F(ListingTest, StructureBoundsAreTheCallersForThePrintout) {
    db::Recordset recordset = database_.openRecordset(QStringLiteral("C81"));
    EXPECT_FALSE(hasSeiltabelleStructure(recordset));
    EXPECT_TRUE(hasSeiltabelleStructure(recordset, {67, 81}));
}

TEST(TableKindByName, FirstThreeCharactersWithExactCase) {
    struct Case {
        const char* name;
        bool conductor;
        bool busbar;
    };
    const Case cases[] = {{"TBB: KR 40", false, true}, {"TBB1", false, true},   {"tbb 1", true, false},
                          {"Tbb", true, false},        {"TB", true, false},     {"", true, false},
                          {"XTBB", true, false},       {"TBB", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(fitsTableKind(QString::fromUtf8(c.name), 1), c.conductor) << c.name;
        EXPECT_EQ(fitsTableKind(QString::fromUtf8(c.name), 2), c.busbar) << c.name;
        EXPECT_FALSE(fitsTableKind(QString::fromUtf8(c.name), 0)) << c.name;
    }
}

}  // namespace
}  // namespace zelvik::conductor_db
