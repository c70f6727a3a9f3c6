#include "db_test_support.h"

#include "platform/db/kept_file_states.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

// Each opening sees the file as it is now, whatever earlier openings of the
// same path kept: another program's changes, a file put in its place, a file
// changed in place.
namespace zelvik::db {
namespace {

using testing::errorNumberOf;

class Reopening : public testing::DatabaseTest {
protected:
    void SetUp() override {
        Database database = createDatabase();
        createTable(database, QStringLiteral("Erste"), {testing::text("Name", 10), testing::text("Norm", 10)});
        addRows(database, QStringLiteral("Erste"), {{{"Name", "a"}}});
    }

    // Another program works on the file while none of ours has it open.
    void otherProgram(const char* sql, const QString& path = QString()) const {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path.isEmpty() ? pathOf() : path).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    QStringList tablesNow() const {
        Database database = Database::open(pathOf());
        const TableDefs tables = database.tableDefs();
        QStringList names;
        for (int index = 0; index < tables.count(); ++index) names << tables.item(index).name();
        return names;
    }

    QStringList columnsNow(const QString& table) const {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(table);
        QStringList names;
        for (int index = 0; index < recordset.fieldCount(); ++index) names << recordset.field(index).name();
        return names;
    }

    // A second database with other tables, made beside the first.
    QString otherFile() const {
        const QString path = pathOf(QStringLiteral("other.db"));
        Database other = Database::create(path);
        createTable(other, QStringLiteral("Fremd"), {testing::text("Wert", 5)});
        return path;
    }
};

TEST_F(Reopening, SeesTablesAndColumnsAnotherProgramChanged) {
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
    EXPECT_EQ(columnsNow(QStringLiteral("Erste")), (QStringList{"Name", "Norm"}));

    otherProgram("CREATE TABLE Zweite (X TEXT(3)); DROP TABLE Erste; CREATE TABLE Erste (Anders SMALLINT)");

    EXPECT_EQ(tablesNow(), (QStringList{"Erste", "Zweite"}));
    EXPECT_EQ(columnsNow(QStringLiteral("Erste")), QStringList{"Anders"});
}

TEST_F(Reopening, SeesAFilePutInThePlaceOfTheOldOne) {
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
    const QString replacement = otherFile();
    ASSERT_TRUE(QFile::remove(pathOf()));
    ASSERT_TRUE(QFile::rename(replacement, pathOf()));

    EXPECT_EQ(tablesNow(), QStringList{"Fremd"});
}

TEST_F(Reopening, SeesAFileOverwrittenInPlaceAndAFileThatIsGone) {
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
    const QString replacement = otherFile();
    {
        QFile source(replacement);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QFile target(pathOf());
        ASSERT_TRUE(target.open(QIODevice::ReadWrite | QIODevice::Truncate));
        target.write(source.readAll());
    }
    EXPECT_EQ(tablesNow(), QStringList{"Fremd"});

    ASSERT_TRUE(QFile::remove(pathOf()));
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3024);
}

TEST_F(Reopening, ALockTakenMeanwhileIsReportedAsAtTheFirstOpening) {
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3045);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
}

// A lock met by a read leaves no transaction behind on the open database.
TEST_F(Reopening, ALockMetByAReadLeavesNoTransactionOpen) {
    Database database = Database::open(pathOf());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_NE(errorNumberOf([&] { database.openRecordset(QStringLiteral("Erste")); }), 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(errorNumberOf([&] { database.beginTrans(); }), 0);
    EXPECT_EQ(errorNumberOf([&] { database.commitTrans(); }), 0);
}

TEST_F(Reopening, AFileInWalModeKeepsNoLogAfterItIsClosed) {
    otherProgram("PRAGMA journal_mode=WAL");
    EXPECT_EQ(tablesNow(), QStringList{"Erste"});
    {
        Database database = Database::open(pathOf());
        addRows(database, QStringLiteral("Erste"), {{{"Name", "b"}}});
    }
    EXPECT_FALSE(QFile::exists(pathOf() + QStringLiteral("-wal")));
    EXPECT_EQ(columnsNow(QStringLiteral("Erste")), (QStringList{"Name", "Norm"}));
}

TEST_F(Reopening, NothingKeptGivesTheSameAnswers) {
    const QStringList tables = tablesNow();
    const QStringList columns = columnsNow(QStringLiteral("Erste"));
    forgetKeptFileStates();
    EXPECT_EQ(tablesNow(), tables);
    EXPECT_EQ(columnsNow(QStringLiteral("Erste")), columns);
}

}  // namespace
}  // namespace zelvik::db
