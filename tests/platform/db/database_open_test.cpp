#include "db_test_support.h"
#include "platform/basic/file_calls.h"
#include "platform/db/kept_file_states.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/file_permissions_bind_root.h"
#include "support/hang_guard.h"
#include "support/no_plain_file.h"
#include "support/open_descriptors.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;
using zelvik::testing::FilePermissionsBindRoot;
using zelvik::testing::openDescriptors;
using zelvik::testing::randomBytes;
using zelvik::testing::writable;

class OpeningDatabase : public testing::DatabaseTest {
protected:
    void writeFile(const QByteArray& bytes) const {
        QFile file(pathOf());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(OpeningDatabase, RefusesWhatIsNoDatabaseWithoutCreatingAFile) {
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3024);
    EXPECT_FALSE(QFileInfo::exists(pathOf()));
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf(QStringLiteral("no folder/x.db"))); }), 3044);
    EXPECT_EQ(errorNumberOf([&] { Database::open(QString()); }), 3044);

    writeFile(randomBytes(4096));
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3343);
    writeFile(QByteArray());
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3343);
    EXPECT_EQ(QFileInfo(pathOf()).size(), 0) << "an empty file must not become a database";
}

// What is no plain file is no database, at once: SQLite would fail on a pipe
// with an input/output error and take an endless device for an empty database.
TEST_F(OpeningDatabase, WhatIsNoPlainFileIsNoDatabaseAtOnce) {
    for (const zelvik::testing::NoPlainFile kind : zelvik::testing::kNoPlainFiles) {
        SCOPED_TRACE(zelvik::testing::nameOf(kind));
        QFile::remove(pathOf());
        zelvik::testing::makeNoPlainFile(kind, pathOf());
        int error = 0;
        const long long took = zelvik::testing::millisecondsWithoutHang(
            std::string("opening ") + zelvik::testing::nameOf(kind),
            [&] { error = errorNumberOf([&] { Database::open(pathOf()); }); });
        EXPECT_EQ(error, 3343);
        EXPECT_LT(took, zelvik::testing::kPromptAnswer.count());
    }
    EXPECT_EQ(errorNumberOf([&] { Database::open(QStringLiteral("/dev/zero")); }), 3343);
}

TEST_F(OpeningDatabase, ADamagedDatabaseGives3049AndStaysAsItWas) {
    {
        Database database = createDatabase();
        createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
    }
    // The first page past its header holds the table list.
    QFile file(pathOf());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(100));
    file.write(randomBytes(1000));
    file.close();
    const QByteArray damaged = fileBytes();

    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3049);
    EXPECT_EQ(fileBytes(), damaged);
}

TEST_F(OpeningDatabase, CreatesANewFileButNeverOverwrites) {
    {
        Database created = createDatabase();
        EXPECT_TRUE(created.isOpen());
    }
    Database reopened = Database::open(pathOf());
    EXPECT_EQ(reopened.tableDefs().count(), 0);
    reopened.close();
    const QByteArray before = fileBytes();
    EXPECT_EQ(errorNumberOf([&] { createDatabase(); }), 3204);
    EXPECT_EQ(fileBytes(), before);
}

// Where a creation fails: the new file cannot be made, the engine cannot open
// it, or filling it fails; meanwhile another program may have put its own
// file at the name.
enum class CreationStep { Making, Opening, Filling };

struct FailedCreationCase {
    const char* name;
    CreationStep failing;
    bool otherFileMeanwhile;
    int error;
};

void PrintTo(const FailedCreationCase& failed, std::ostream* out) { *out << failed.name; }

// The engine's opening of the file fails, as on a broken device, once `meanwhile` has run.
class FailingEngineOpening : public FileCalls {
public:
    FailingEngineOpening(const QString& path, std::function<void()> meanwhile)
        : path_(QFile::encodeName(path)), meanwhile_(std::move(meanwhile)) {}
    int open(const QByteArray& path, int flags, mode_t mode) override {
        if (path != path_) return FileCalls::open(path, flags, mode);
        meanwhile_();
        errno = EIO;
        return -1;
    }

private:
    QByteArray path_;
    std::function<void()> meanwhile_;
};

class FailedCreation : public testing::DatabaseTest, public ::testing::WithParamInterface<FailedCreationCase> {
protected:
    static constexpr char kOtherBytes[] = "another program's file";

    // Once: a file made after the new one was gone could get its inode.
    void putOtherFileMeanwhile() {
        if (!GetParam().otherFileMeanwhile || otherPut_) return;
        otherPut_ = true;
        QFile other(pathOf(QStringLiteral("other")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(kOtherBytes);
        other.close();
        const QByteArray from = QFile::encodeName(other.fileName());
        ASSERT_EQ(::rename(from.constData(), QFile::encodeName(pathOf()).constData()), 0);
    }

    int failedCreation() {
        FailingEngineOpening failingOpening(pathOf(), [this] { putOtherFileMeanwhile(); });
        zelvik::testing::FailingFileCalls failingMaking(zelvik::testing::FailingFileCalls::Step::Create, EACCES);
        std::optional<ScopedFileCalls> installed;
        if (GetParam().failing == CreationStep::Opening) installed.emplace(failingOpening);
        if (GetParam().failing == CreationStep::Making) installed.emplace(failingMaking);
        return errorNumberOf([this] {
            Database::create(pathOf(), [this](Database&) {
                if (GetParam().failing != CreationStep::Filling) return;
                putOtherFileMeanwhile();
                throw NumberedError(3026, QStringLiteral("no room"));
            });
        });
    }

private:
    bool otherPut_ = false;
};

TEST_P(FailedCreation, LeavesNoFileOfItsOwnAndTheNextTryIsNoOtherFailure) {
    forgetKeptFileStates();
    const int before = openDescriptors();
    EXPECT_EQ(failedCreation(), GetParam().error);
    EXPECT_EQ(openDescriptors(), before) << "no handle of the failed creation is kept";
    if (GetParam().otherFileMeanwhile) {
        EXPECT_EQ(fileBytes(), QByteArray(kOtherBytes)) << "another program's file stays";
        return;
    }
    EXPECT_FALSE(QFileInfo::exists(pathOf()));
    EXPECT_EQ(errorNumberOf([&] { createDatabase(); }), 0);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 0);
}

constexpr FailedCreationCase kFailedCreations[] = {
    {"the file cannot be made", CreationStep::Making, false, 3051},
    {"the engine cannot open it", CreationStep::Opening, false, 3051},
    {"another file meanwhile, then no opening", CreationStep::Opening, true, 3051},
    {"filling it fails", CreationStep::Filling, false, 3026},
    {"another file meanwhile, then no filling", CreationStep::Filling, true, 3026},
};

INSTANTIATE_TEST_SUITE_P(Creations, FailedCreation, ::testing::ValuesIn(kFailedCreations));

TEST_F(OpeningDatabase, ReadOnlyFileReadsButRefusesWritesWith3051) {
    {
        Database database = createDatabase();
        createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
        addRows(database, QStringLiteral("t"), {{{"Name", "a"}}});
    }
    QFile::setPermissions(pathOf(), QFile::ReadOwner);
    const FilePermissionsBindRoot asAnyUser;
    ASSERT_FALSE(writable(pathOf())) << "the kernel must refuse the write, also when the tests run as root";
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(QStringLiteral("t"));
    EXPECT_EQ(recordset.field(QStringLiteral("Name")).value().toText(), QStringLiteral("a"));
    EXPECT_EQ(errorNumberOf([&] { testing::DatabaseTest::addRow(recordset, {{"Name", "b"}}); }), 3051);
    EXPECT_EQ(errorNumberOf([&] { database.execute(QStringLiteral("Drop table [t];")); }), 3051);
}

TEST_F(OpeningDatabase, AFailedOpeningLeavesNoHandleOpen) {
    // SQLite opens any file; reading the schema is what fails.
    writeFile(randomBytes(4096));
    const int before = openDescriptors();
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3343);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(OpeningDatabase, FileLockedByAnotherProgramGives3045) {
    {
        Database database = createDatabase();
        createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(pathOf().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 3045);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf()); }), 0);
}

// One value of the connection's own, read through the connection itself.
QString pragmaOf(Database& database, const char* pragma) {
    Recordset recordset = database.openRecordset(QStringLiteral("SELECT * FROM pragma_%1").arg(QLatin1String(pragma)));
    return recordset.field(0).value().toText();
}

// A commit lasts a power cut only where the folder is synced after the journal
// is deleted (synchronous 3, EXTRA); the journal stays one that any tool knows.
TEST_F(OpeningDatabase, EveryConnectionCommitsDurablyInTheRollbackJournalMode) {
    const QString othersFile = pathOf(QStringLiteral("other.db"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(othersFile).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t (Name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    const std::pair<const char*, std::function<Database()>> openings[] = {
        {"created", [&] { return createDatabase(); }},
        {"another program's file, opened", [&] { return Database::open(othersFile); }},
        {"opened again", [&] { return Database::open(pathOf()); }},
    };
    for (const auto& [name, opening] : openings) {
        SCOPED_TRACE(name);
        Database database = opening();
        EXPECT_EQ(pragmaOf(database, "synchronous"), QStringLiteral("3"));
        EXPECT_EQ(pragmaOf(database, "journal_mode"), QStringLiteral("delete"));
    }
}

TEST_F(OpeningDatabase, HandlesThatAreNotSetOrClosed) {
    Database notSet;
    EXPECT_EQ(errorNumberOf([&] { notSet.tableDefs(); }), 91);
    Recordset recordsetNotSet;
    EXPECT_EQ(errorNumberOf([&] { recordsetNotSet.moveFirst(); }), 91);
    TableDefs tablesNotSet;
    EXPECT_EQ(tablesNotSet.count(), 0);
    EXPECT_EQ(errorNumberOf([&] { tablesNotSet.remove(QStringLiteral("t")); }), 91);

    Database database = createDatabase();
    createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
    Recordset recordset = database.openRecordset(QStringLiteral("t"));
    database.close();
    EXPECT_FALSE(recordset.isOpen()) << "closing a database closes its recordsets";
    EXPECT_EQ(errorNumberOf([&] { recordset.recordCount(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { recordset.close(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { database.openRecordset(QStringLiteral("t")); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { database.tableDefs(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { database.close(); }), 3420);
}

}  // namespace
}  // namespace zelvik::db
