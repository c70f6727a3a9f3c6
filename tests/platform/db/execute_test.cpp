#include "db_test_support.h"

#include <gtest/gtest.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

const QString kResult = QStringLiteral("Suchergebnis / Query result");

class ExecuteTest : public testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        for (const QString& table : {QStringLiteral("LEITER 1"), kResult}) {
            createTable(database_, table,
                        {testing::text("Bezeichnung1", 50), testing::column("Seilquerschnitt", FieldType::Single),
                         testing::column("Seiltemp_max", FieldType::Single), testing::text("Rest", 10)});
        }
        addRows(database_, QStringLiteral("LEITER 1"),
                {{{"Bezeichnung1", "b"}, {"Seilquerschnitt", 240.0}, {"Seiltemp_max", 80.0}, {"Rest", "r"}},
                 {{"Bezeichnung1", "A"}, {"Seilquerschnitt", 240.0}, {"Seiltemp_max", 80.0}},
                 {{"Bezeichnung1", "c"}, {"Seilquerschnitt", 120.0}, {"Seiltemp_max", 60.0}}});
    }

    Database database_;
};

TEST_F(ExecuteTest, CopiesSortedRowsWithInsertSelect) {
    database_.execute(QStringLiteral(
        "INSERT INTO [Suchergebnis / Query result]( Bezeichnung1, Seilquerschnitt, seiltemp_max  ) SELECT "
        "[LEITER 1].Bezeichnung1, [LEITER 1].Seilquerschnitt, [LEITER 1].SEILTEMP_MAX FROM [LEITER 1] WHERE "
        "(([LEITER 1].Bezeichnung1 like '*')) ORDER BY  [Seilquerschnitt], [Bezeichnung1];"));
    Recordset result = database_.openRecordset(kResult);
    EXPECT_EQ(columnTexts(result, QStringLiteral("Bezeichnung1")), QStringList({"c", "A", "b"}));
    result.moveFirst();
    EXPECT_EQ(result.field(QStringLiteral("seiltemp_max")).value().toText(), QStringLiteral("60"));
    EXPECT_TRUE(result.field(QStringLiteral("Rest")).value().isNull()) << "columns not copied stay Null";
}

TEST_F(ExecuteTest, DropsATableWhoseNameHoldsBlanksAndASlash) {
    database_.execute(QStringLiteral("Drop table [") + kResult + QStringLiteral("];"));
    EXPECT_EQ(database_.tableDefs().count(), 1);
    EXPECT_EQ(errorNumberOf([&] { database_.execute(QStringLiteral("Drop table [") + kResult + QStringLiteral("];")); }),
              3078);
}

TEST_F(ExecuteTest, RunsOneStatementPerCallOnly) {
    EXPECT_EQ(errorNumberOf([&] {
                  database_.execute(QStringLiteral("Drop table [LEITER 1]; Drop table [Suchergebnis / Query result];"));
              }),
              3142);
    EXPECT_EQ(database_.tableDefs().count(), 2) << "nothing of a refused text runs";
    EXPECT_EQ(errorNumberOf([&] { database_.execute(QStringLiteral("SELECT * FROM [LEITER 1]")); }), 3065);
}

TEST_F(ExecuteTest, CopyFromATableLackingAColumnFails) {
    EXPECT_EQ(errorNumberOf([&] {
                  database_.execute(QStringLiteral("INSERT INTO [Suchergebnis / Query result]( Bezeichnung1, Rest ) "
                                                   "SELECT [LEITER 1].Bezeichnung1, [LEITER 1].Fehlt FROM [LEITER 1];"));
              }),
              3061);
    EXPECT_EQ(database_.openRecordset(kResult).recordCount(), 0);
}

const QString kCopyAll =
    QStringLiteral("INSERT INTO [Suchergebnis / Query result]( Bezeichnung1 ) SELECT [LEITER 1].Bezeichnung1 FROM [LEITER 1];");

// Copies kept up to a failed statement are written at the commit; a transaction
// never committed leaves the file as it was.
TEST_F(ExecuteTest, ATransactionWritesItsStatementsAtTheCommit) {
    database_.beginTrans();
    database_.execute(kCopyAll);
    EXPECT_EQ(errorNumberOf([&] { database_.execute(QStringLiteral("INSERT INTO [Suchergebnis / Query result]( "
                                                                   "Bezeichnung1 ) SELECT [LEITER 1].Fehlt FROM [LEITER 1];")); }),
              3061);
    database_.execute(kCopyAll);
    EXPECT_EQ(Database::open(pathOf()).openRecordset(kResult).recordCount(), 0) << "nothing written before the commit";
    database_.commitTrans();
    EXPECT_EQ(Database::open(pathOf()).openRecordset(kResult).recordCount(), 6);

    database_.beginTrans();
    database_.execute(kCopyAll);
    EXPECT_EQ(database_.openRecordset(kResult).recordCount(), 9) << "the transaction reads its own writes";
    database_.close();
    EXPECT_EQ(Database::open(pathOf()).openRecordset(kResult).recordCount(), 6);
}

TEST_F(ExecuteTest, ACommitNeedsItsTransactionAndTransactionsDoNotNest) {
    EXPECT_EQ(errorNumberOf([&] { database_.commitTrans(); }), 3034);
    database_.beginTrans();
    EXPECT_EQ(errorNumberOf([&] { database_.beginTrans(); }), 3034);
    database_.commitTrans();
    EXPECT_EQ(errorNumberOf([&] { database_.commitTrans(); }), 3034);
}

}  // namespace
}  // namespace zelvik::db
