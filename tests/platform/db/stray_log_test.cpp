#include "db_test_support.h"

#include "platform/db/engine_sql.h"
#include "platform/db/file_stamp.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/schema_cache.h"
#include "support/other_program.h"
#include "support/stray_log.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

// A stray log beside a file in rollback mode: SQLite runs every connection
// that finds it in WAL mode and commits into it, while the file's header and
// change counter stay as they were. Nothing kept for the file serves then,
// and nothing kept from before outlives the log's commits.
namespace zelvik::db {
namespace {

const QString kSorted = QStringLiteral("SELECT * FROM [Teile] ORDER BY [Name]");

class StrayLog : public testing::DatabaseTest {
protected:
    void SetUp() override {
        Database database = createDatabase();
        createTable(database, QStringLiteral("Teile"), {testing::text("Name", 10)});
        addRows(database, QStringLiteral("Teile"), {{{"Name", "c"}}, {{"Name", "a"}}, {{"Name", "b"}}});
    }

    QString absolutePath() const { return QFileInfo(pathOf()).absoluteFilePath(); }

    static QStringList tablesIn(Database& database) {
        const TableDefs tables = database.tableDefs();
        QStringList names;
        for (int index = 0; index < tables.count(); ++index) names << tables.item(index).name();
        return names;
    }
    static QStringList namesIn(Database& database) {
        Recordset recordset = database.openRecordset(kSorted);
        return columnTexts(recordset, QStringLiteral("Name"));
    }

    // The stamp of the file as it is now, as a fresh connection reads it.
    detail::FileStamp stampNow() const {
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(pathOf()).constData(), &handle), SQLITE_OK);
        const std::optional<detail::FileStamp> stamp = detail::stampOf(handle, absolutePath());
        sqlite3_close(handle);
        EXPECT_TRUE(stamp.has_value());
        return stamp.value_or(detail::FileStamp{});
    }

    bool anythingKeptFor(const detail::FileStamp& stamp) const {
        return detail::keyset_cache::find(absolutePath(), translateSql(kSorted).rowIdSql, stamp) != nullptr ||
               detail::schema_cache::tableNames(absolutePath(), stamp).has_value();
    }
};

struct Reading {
    const char* name;
    bool heldOpen;  // one database for both readings, or one opened for each
};

void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

class AnotherProgramsLog : public StrayLog, public ::testing::WithParamInterface<Reading> {};

// The log appears while this program's handle is idle (kept for the next
// opening, or between two transactions of an open database), and another
// program, still running, commits into it.
TEST_P(AnotherProgramsLog, ItsCommitsAreSeen) {
    std::unique_ptr<Database> held = std::make_unique<Database>(Database::open(pathOf()));
    EXPECT_EQ(tablesIn(*held), QStringList{"Teile"});
    EXPECT_EQ(namesIn(*held), (QStringList{"a", "b", "c"}));
    if (!GetParam().heldOpen) held.reset();

    zelvik::testing::placeStrayLog(pathOf(), 30);
    zelvik::testing::OtherProgram other(pathOf());
    other.execute("INSERT INTO Teile (Name) VALUES ('aa'); CREATE TABLE Neu (X TEXT(3))");

    Database database = held ? std::move(*held) : Database::open(pathOf());
    EXPECT_EQ(tablesIn(database), (QStringList{"Neu", "Teile"}));
    EXPECT_EQ(namesIn(database), (QStringList{"a", "aa", "b", "c"}));
}

INSTANTIATE_TEST_SUITE_P(Readings, AnotherProgramsLog,
                         ::testing::Values(Reading{"OpenedAnew", false}, Reading{"HeldOpen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The log's commits go into the file when the last connection closes, and a
// change within a page moves neither the change counter nor the page count:
// only the file's times tell the new state from the one kept before, and
// those may fall into one tick of the filesystem's clock.
TEST_F(StrayLog, NothingKeptFromBeforeTheLogsCommitsOutlivesThem) {
    {
        Database database = Database::open(pathOf());
        tablesIn(database);
        namesIn(database);
    }
    const detail::FileStamp before = stampNow();
    ASSERT_TRUE(anythingKeptFor(before));

    zelvik::testing::placeStrayLog(pathOf(), 30);
    {
        Database database = Database::open(pathOf());
        database.execute(QStringLiteral("UPDATE Teile SET Name = 'z' WHERE Name = 'a'"));
    }
    const detail::FileStamp after = stampNow();
    ASSERT_EQ(after.changeCounter, before.changeCounter);
    ASSERT_EQ(after.pageCount, before.pageCount);
    EXPECT_FALSE(anythingKeptFor(before));
    Database database = Database::open(pathOf());
    EXPECT_EQ(namesIn(database), (QStringList{"b", "c", "z"}));
}

// The file alone holds what this program stored once its database is closed,
// as a copy of the file taken then shows.
TEST_F(StrayLog, TheProgramsCommitsReachTheFileWhenItsDatabaseCloses) {
    zelvik::testing::placeStrayLog(pathOf(), 1 << 20);
    {
        Database database = Database::open(pathOf());
        addRows(database, QStringLiteral("Teile"), {{{"Name", "d"}}});
    }
    EXPECT_FALSE(QFile::exists(pathOf() + QStringLiteral("-wal")));
    ASSERT_TRUE(QFile::copy(pathOf(), pathOf(QStringLiteral("copy.db"))));
    Database copy = Database::open(pathOf(QStringLiteral("copy.db")));
    EXPECT_EQ(namesIn(copy), (QStringList{"a", "b", "c", "d"}));
}

// Where the connection cannot be asked for its mode (here no statement can be
// prepared on it), it may be running in WAL mode: nothing is kept under a stamp.
TEST_F(StrayLog, AConnectionThatCannotTellItsModeGivesNoStamp) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf()).constData(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(detail::stampOf(handle, absolutePath()).has_value());
    sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, 8);
    EXPECT_FALSE(detail::stampOf(handle, absolutePath()).has_value());
    sqlite3_close(handle);
}

}  // namespace
}  // namespace zelvik::db
