#include "db_test_support.h"

#include <gtest/gtest.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

// A single column holds its value widened from single precision (13.6 as
// 13.6000003...); a double column written by another program holds 13.6 itself.
class SingleConversionInSql : public testing::DatabaseTest {
protected:
    void SetUp() override {
        Database database = createDatabase();
        createTable(database, QStringLiteral("Leiter"),
                    {testing::text("Name", 20), testing::column("Durchmesser", FieldType::Single),
                     testing::column("Genau", FieldType::Double)});
        addRows(database, QStringLiteral("Leiter"),
                {{{"Name", "A"}, {"Durchmesser", 13.6f}, {"Genau", 13.6}},
                 {{"Name", "B"}, {"Durchmesser", 109.7f}, {"Genau", 109.7}},
                 {{"Name", "N"}, {"Durchmesser", Value()}, {"Genau", Value()}}});
    }

    QStringList namesWhere(const QString& condition) {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(QStringLiteral("SELECT * FROM [Leiter] WHERE ") + condition);
        return columnTexts(recordset, QStringLiteral("Name"));
    }
};

TEST_F(SingleConversionInSql, ValuesComparedAtSinglePrecisionMeetTheirEqualBound) {
    struct Case {
        const char* condition;
        QStringList names;
    };
    const Case cases[] = {
        {"Durchmesser <= 13.6", {}},  // the widened value lies above the decimal one
        {"Durchmesser >= 109.7", {}},  // and here below it
        {"CSng(Durchmesser) <= CSng(13.6)", {"A"}},
        {"CSng(Durchmesser) >= CSng(13.6000004)", {"A", "B"}},
        {"CSng(Durchmesser) >= CSng(109.7) And CSng(Durchmesser) <= CSng(109.7)", {"B"}},
        {"CSng(Genau) >= CSng(13.6) And CSng(Genau) <= CSng(13.6)", {"A"}},
        {"CSng(Durchmesser) = CSng(Genau)", {"A", "B"}},
        {"CSng(Durchmesser) >= 0", {"A", "B"}},  // Null meets no bound
    };
    for (const Case& c : cases) EXPECT_EQ(namesWhere(QString::fromUtf8(c.condition)), c.names) << c.condition;
}

TEST_F(SingleConversionInSql, TextIsReadInTheLocalesFormat) {
    testing::NumberFormatGuard german(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(namesWhere(QStringLiteral("CSng(Durchmesser) = CSng('13,6')")), QStringList{"A"});
}

TEST_F(SingleConversionInSql, BeyondTheSingleRangeOrNoNumberTheStatementFails) {
    EXPECT_EQ(errorNumberOf([&] { namesWhere(QStringLiteral("CSng(1e39) > 0")); }), 6);
    EXPECT_EQ(errorNumberOf([&] { namesWhere(QStringLiteral("CSng(Name) > 0")); }), 3421);
}

}  // namespace
}  // namespace zelvik::db
