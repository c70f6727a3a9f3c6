#include "core/feldwert_lesen.h"
#include "platform/db/db_test_support.h"

#include <gtest/gtest.h>

namespace zelvik::core {
namespace {

using db::FieldType;
using db::testing::errorNumberOf;

class FeldwertLesen : public db::testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createTable(database_, QStringLiteral("t"),
                    {db::testing::text("Bemerkung", 250), db::testing::column("Normjahr", FieldType::Integer),
                     db::testing::column("Querschnitt", FieldType::Single),
                     db::testing::column("Dichte", FieldType::Double)});
    }
    db::Database database_;
};

TEST_F(FeldwertLesen, GivesTheValueAsLocaleText) {
    db::testing::NumberFormatGuard comma(QLatin1Char(','), QLatin1Char('.'));
    addRows(database_, QStringLiteral("t"),
            {{{"Bemerkung", "AL/ST 240/40"}, {"Normjahr", 1998}, {"Querschnitt", "0,1"}, {"Dichte", "28,264"}},
             {{"Querschnitt", "1234567,8"}, {"Dichte", "0,123456789012345678"}}});
    db::Recordset recordset = database_.openRecordset(QStringLiteral("t"));
    struct Case {
        const char* column;
        const char* text;
    };
    for (const Case& c : {Case{"Bemerkung", "AL/ST 240/40"}, Case{"NORMJAHR", "1998"}, Case{"Querschnitt", "0,1"},
                          Case{"Dichte", "28,264"}}) {
        EXPECT_EQ(Feldwert_lesen(recordset, QString::fromUtf8(c.column)), QString::fromUtf8(c.text)) << c.column;
    }
    recordset.moveNext();
    EXPECT_EQ(Feldwert_lesen(recordset, QStringLiteral("Bemerkung")), QString()) << "Null reads as empty text";
    EXPECT_EQ(Feldwert_lesen(recordset, QStringLiteral("Normjahr")), QString());
    EXPECT_EQ(Feldwert_lesen(recordset, QStringLiteral("Querschnitt")), QStringLiteral("1234568"));
    EXPECT_EQ(Feldwert_lesen(recordset, QStringLiteral("Dichte")), QStringLiteral("0,123456789012346"));
}

TEST_F(FeldwertLesen, PassesNoCurrentRecordAndUnknownColumnsToTheCaller) {
    db::Recordset recordset = database_.openRecordset(QStringLiteral("t"));
    EXPECT_EQ(errorNumberOf([&] { Feldwert_lesen(recordset, QStringLiteral("Bemerkung")); }), 3021);
    addRows(database_, QStringLiteral("t"), {{{"Bemerkung", "x"}}});
    recordset = database_.openRecordset(QStringLiteral("t"));
    EXPECT_EQ(errorNumberOf([&] { Feldwert_lesen(recordset, QStringLiteral("Fehlt")); }), 3265);
    db::Recordset notSet;
    EXPECT_EQ(errorNumberOf([&] { Feldwert_lesen(notSet, QStringLiteral("Bemerkung")); }), 91);
}

}  // namespace
}  // namespace zelvik::core
