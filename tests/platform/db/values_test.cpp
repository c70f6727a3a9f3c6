#include "db_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

class ColumnValues : public testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createTable(database_, QStringLiteral("t"),
                    {testing::text("Bezeichnung1", 50), testing::text("Bemerkung", 250),
                     testing::column("Normjahr", FieldType::Integer), testing::column("Anzahl", FieldType::Long),
                     testing::column("Querschnitt", FieldType::Single), testing::column("Dichte", FieldType::Double)});
        recordset_ = database_.openRecordset(QStringLiteral("t"));
        recordset_.addNew();
    }

    // The error a single assignment raises (0 for none).
    int assign(const char* column, const Value& value) {
        return errorNumberOf([&] { recordset_.field(QString::fromUtf8(column)).setValue(value); });
    }

    // Stores one value and reads it back through a fresh opening.
    Value storedValue(const char* column, const Value& value) {
        recordset_.field(QString::fromUtf8(column)).setValue(value);
        recordset_.update();
        Database reopened = Database::open(pathOf());
        Recordset check = reopened.openRecordset(QStringLiteral("t"));
        check.moveLast();
        return check.field(QString::fromUtf8(column)).value();
    }

    Database database_;
    Recordset recordset_;
};

TEST_F(ColumnValues, RefusesValuesBeyondTheColumn) {
    struct Case {
        const char* column;
        Value value;
        int error;
    };
    const Case cases[] = {
        {"Normjahr", 32767, 0},
        {"Normjahr", 32768, 6},
        {"Normjahr", QStringLiteral("32768"), 6},
        {"Normjahr", -32768, 0},
        {"Normjahr", -32769, 6},
        {"Normjahr", QStringLiteral("abc"), 3421},
        {"Normjahr", QString(), 3421},
        {"Anzahl", 2147483648.0, 6},
        {"Querschnitt", 1e39, 6},
        {"Querschnitt", QStringLiteral("x1"), 3421},
        {"Dichte", QStringLiteral("-"), 3421},
        {"Bemerkung", QString(250, QLatin1Char('x')), 0},
        {"Bemerkung", QString(251, QLatin1Char('x')), 3163},
        {"Bezeichnung1", QString(50, QChar(0x00C4)), 0},  // characters, not bytes
        {"Bezeichnung1", QString(51, QLatin1Char('x')), 3163},
        {"Bezeichnung1", Value(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assign(c.column, c.value), c.error) << c.column << " := " << c.value.toText().toStdString();
    }
}

TEST_F(ColumnValues, RefusedValueLeavesTheBufferAsItWas) {
    ASSERT_EQ(assign("Normjahr", 2001), 0);
    ASSERT_EQ(assign("Normjahr", 40000), 6);
    EXPECT_EQ(recordset_.field(QStringLiteral("Normjahr")).value(), Value(2001));
}

TEST_F(ColumnValues, TextBecomesANumberByTheLocalesFormat) {
    testing::NumberFormatGuard comma(QLatin1Char(','), QLatin1Char('.'));
    recordset_.field(QStringLiteral("Normjahr")).setValue(QStringLiteral(" 2001 "));
    recordset_.field(QStringLiteral("Anzahl")).setValue(QStringLiteral("12,5"));  // half to even
    recordset_.field(QStringLiteral("Dichte")).setValue(QStringLiteral("2703,5"));
    EXPECT_EQ(recordset_.field(QStringLiteral("Normjahr")).value(), Value(2001));
    EXPECT_EQ(recordset_.field(QStringLiteral("Anzahl")).value(), Value(12));
    EXPECT_EQ(storedValue("Querschnitt", QStringLiteral("243,1")).toText(), QStringLiteral("243,1"));
}

TEST_F(ColumnValues, SingleColumnKeepsSinglePrecision) {
    testing::NumberFormatGuard comma(QLatin1Char(','), QLatin1Char('.'));
    const Value stored = storedValue("Querschnitt", QStringLiteral("0,1"));
    EXPECT_EQ(stored.kind(), Value::Kind::Single);
    EXPECT_EQ(stored.single(), 0.1f);
    EXPECT_EQ(stored.toText(), QStringLiteral("0,1"));
}

TEST_F(ColumnValues, DoubleColumnKeepsDoublePrecision) {
    const Value stored = storedValue("Dichte", QStringLiteral("0.1"));
    EXPECT_EQ(stored.kind(), Value::Kind::Double);
    EXPECT_EQ(stored.dbl(), 0.1);
    EXPECT_EQ(stored.toText(), QStringLiteral("0.1"));
}

TEST_F(ColumnValues, NullStaysNullAndTextStaysAsTyped) {
    recordset_.field(QStringLiteral("Bezeichnung1")).setValue(QStringLiteral("  AL1/ST1A  "));
    EXPECT_TRUE(storedValue("Bemerkung", Value()).isNull());
    Database reopened = Database::open(pathOf());
    Recordset check = reopened.openRecordset(QStringLiteral("t"));
    EXPECT_EQ(check.field(QStringLiteral("Bezeichnung1")).value(), Value(QStringLiteral("  AL1/ST1A  ")));
    EXPECT_TRUE(check.field(QStringLiteral("Normjahr")).value().isNull());
    EXPECT_EQ(check.field(QStringLiteral("Normjahr")).value().toText(), QString());
}

}  // namespace
}  // namespace zelvik::db
