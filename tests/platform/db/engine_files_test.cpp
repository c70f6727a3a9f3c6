#include "db_test_support.h"
#include "platform/basic/file_calls.h"
#include "platform/db/engine_file_opening.h"
#include "support/counted_file_calls.h"
#include "support/folder_at_name.h"
#include "support/hang_guard.h"
#include "support/large_files.h"
#include "support/no_plain_file.h"
#include "support/open_descriptors.h"
#include "support/swap_before_opening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// SQLite opens the journal, the write-ahead log, its shared memory and the
// folder itself; what stands at those names must neither hang the program nor
// be taken for the engine's file.
namespace zelvik::db {
namespace {

using testing::errorNumberOf;
using zelvik::testing::openDescriptors;
using zelvik::testing::kPromptAnswer;
using zelvik::testing::millisecondsWithoutHang;
using zelvik::testing::NoPlainFile;

// A socket bound to the path, its descriptor closed again: the name stays.
QString socketAt(const QString& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    EXPECT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(descriptor);
    return path;
}

// The engine's open call on its own: what it hands back and what it refuses.
class EngineFileOpening : public ::testing::Test {
protected:
    QString pathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Opened under the hang guard; the descriptor, or -1 with errno kept in `error`.
    static int openAsEngine(const QString& path, int flags, int& error) {
        int descriptor = -1;
        const long long took = millisecondsWithoutHang("opening " + path.toStdString(), [&] {
            descriptor = detail::openEngineFile(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
            error = errno;
        });
        EXPECT_LT(took, kPromptAnswer.count()) << path.toStdString();
        return descriptor;
    }

private:
    QTemporaryDir folder_;
};

struct OpenFlagsCase {
    const char* name;
    int flags;
};

// As SQLite opens its files: to read a journal, to write one, to create one.
constexpr OpenFlagsCase kEngineOpenFlags[] = {
    {"read", O_RDONLY | O_NOFOLLOW},
    {"read and write", O_RDWR | O_NOFOLLOW},
    {"create", O_RDWR | O_CREAT | O_NOFOLLOW},
};

TEST_F(EngineFileOpening, APlainFileOrAFolderOpensAsAskedWithoutTheNonWaitingFlag) {
    QFile plain(pathOf("test.db-journal"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const OpenFlagsCase& asked : kEngineOpenFlags) {
        SCOPED_TRACE(asked.name);
        int error = 0;
        const int descriptor = openAsEngine(plain.fileName(), asked.flags, error);
        ASSERT_GE(descriptor, 0) << std::strerror(error);
        EXPECT_EQ(::fcntl(descriptor, F_GETFL) & (O_NONBLOCK | O_ACCMODE), asked.flags & O_ACCMODE);
        ::close(descriptor);
    }
    int error = 0;
    const int created = openAsEngine(pathOf("new.db-journal"), O_RDWR | O_CREAT, error);
    ASSERT_GE(created, 0) << std::strerror(error);
    EXPECT_TRUE(QFileInfo(pathOf("new.db-journal")).isFile());
    ::close(created);
    // SQLite syncs the folder after it deleted the journal, through a descriptor of the folder.
    const int folder = openAsEngine(QFileInfo(plain.fileName()).absolutePath(), O_RDONLY, error);
    ASSERT_GE(folder, 0) << std::strerror(error);
    EXPECT_EQ(::fsync(folder), 0);
    ::close(folder);
}

TEST_F(EngineFileOpening, SQLitesSourceOfRandomnessStillOpens) {
    int error = 0;
    const int descriptor = openAsEngine(QStringLiteral("/dev/urandom"), O_RDONLY, error);
    ASSERT_GE(descriptor, 0) << std::strerror(error);
    char bytes[16] = {};
    EXPECT_EQ(::read(descriptor, bytes, sizeof bytes), static_cast<ssize_t>(sizeof bytes));
    ::close(descriptor);
}

// Nothing of these is opened: opening a device may set it going, and SQLite
// takes over a side file it opened (as root it gives it the database's owner).
TEST_F(EngineFileOpening, APipeSocketDeviceOrFolderIsRefusedUnopenedAndLeftAsItIs) {
    // /dev/null as the name of a database or side file, as SQLite opens those.
    std::vector<QString> refused = {QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")};
    // A device node of its own where one can be made (the test may run without the right to).
    refused.push_back(zelvik::testing::deviceIn(QFileInfo(pathOf("x")).absolutePath(), "/dev/zero", "zero-journal"));
    const QString pipe = pathOf("pipe-journal");
    zelvik::testing::makeNoPlainFile(NoPlainFile::Pipe, pipe);
    refused.push_back(pipe);
    refused.push_back(socketAt(pathOf("socket-journal")));
    const zelvik::testing::FolderAtName folder(pathOf("folder-journal"));
    refused.push_back(folder.path());
    zelvik::testing::CountedFileCalls calls;
    const ScopedFileCalls installed(calls);
    const int before = openDescriptors();
    for (const QString& path : refused) {
        for (const OpenFlagsCase& asked : kEngineOpenFlags) {
            SCOPED_TRACE(path.toStdString() + ", " + asked.name);
            int error = 0;
            const int descriptor = openAsEngine(path, asked.flags, error);
            EXPECT_EQ(descriptor, -1);
            // SQLite takes it for a file it cannot open.
            EXPECT_EQ(error, ENXIO);
            if (descriptor >= 0) ::close(descriptor);
        }
    }
    EXPECT_EQ(openDescriptors(), before);
    for (const QString& path : refused) EXPECT_EQ(calls.opensOf[path], 0) << path.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    folder.expectAsMade();
}

// Where an open would get a standard descriptor, SQLite closes it, fills the
// place with /dev/null and opens again: refusing that would refuse every
// database to a program started with one of them closed.
TEST_F(EngineFileOpening, SQLitesFillingOfAFreeStandardDescriptorOpensAsAsked) {
    const int descriptor = detail::openEngineFile("/dev/null", O_RDONLY, 0);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    struct stat status {};
    EXPECT_EQ(::fstat(descriptor, &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    ::close(descriptor);
}

// Another program that puts something at the name between the engine's look
// and its opening: what is opened is refused unless it is what was looked at.
struct TakenMeanwhileCase {
    const char* name;
    bool namedBefore;  // a plain file stood at the name when it was looked at
    void (*put)(const QString& path);
};

void PrintTo(const TakenMeanwhileCase& taken, std::ostream* out) { *out << taken.name; }

void putPlainFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("other") == 5);
}

void putPipe(const QString& path) { zelvik::testing::makeNoPlainFile(NoPlainFile::Pipe, path); }

class EngineFileTakenMeanwhile : public EngineFileOpening, public ::testing::WithParamInterface<TakenMeanwhileCase> {};

TEST_P(EngineFileTakenMeanwhile, IsRefusedAndLeftToItsOwner) {
    const QString path = pathOf("test.db-journal");
    // Held open, so that the file that took the name cannot get its inode again.
    QFile lookedAt(path);
    if (GetParam().namedBefore) {
        putPlainFile(path);
        ASSERT_TRUE(lookedAt.open(QIODevice::ReadOnly));
    }
    zelvik::testing::SwapBeforeOpening taking(path, GetParam().put);
    const ScopedFileCalls installed(taking);
    int error = 0;
    const int descriptor = openAsEngine(path, O_RDWR | O_CREAT | O_NOFOLLOW, error);
    EXPECT_EQ(descriptor, -1);
    EXPECT_EQ(error, ENXIO);
    if (descriptor >= 0) ::close(descriptor);
    EXPECT_EQ(taking.swaps, 1);
    const QFileInfo left(path);
    EXPECT_TRUE(left.exists() && (!left.isFile() || left.size() == 5)) << "what took the name stays";
}

INSTANTIATE_TEST_SUITE_P(EngineFiles, EngineFileTakenMeanwhile,
                         ::testing::Values(TakenMeanwhileCase{"another plain file", true, &putPlainFile},
                                           TakenMeanwhileCase{"a pipe at a free name", false, &putPipe}));

// Where a database file of the engine stands, and how the database file is
// kept: a rollback journal or a write-ahead log (another program may have
// set that mode).
struct EngineFileCase {
    const char* suffix;
    bool writeAheadLog;
    int error;
};

void PrintTo(const EngineFileCase& file, std::ostream* out) {
    *out << file.suffix << (file.writeAheadLog ? " of a file in WAL mode" : " of a file in rollback mode");
}

class EngineFileAtItsName : public testing::DatabaseTest, public ::testing::WithParamInterface<EngineFileCase> {
protected:
    void SetUp() override {
        {
            Database database = createDatabase();
            createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
            addRows(database, QStringLiteral("t"), {{{"Name", "a"}}});
        }
        if (GetParam().writeAheadLog) {
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf()).constData(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
        }
    }

    QString enginePath() const { return pathOf() + QString::fromLatin1(GetParam().suffix); }

    // What the kind of file at the engine file's name gives, under the hang guard.
    int errorOpening(const char* what) const {
        int error = 0;
        const long long took = millisecondsWithoutHang(std::string("opening with ") + what + " at " + GetParam().suffix,
                                                       [&] { error = errorNumberOf([&] { readAll(); }); });
        EXPECT_LT(took, kPromptAnswer.count());
        return error;
    }

    void readAll() const {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(QStringLiteral("t"));
        recordset.recordCount();
    }
};

TEST_P(EngineFileAtItsName, APipeOrDeviceThereIsRefusedAtOnceAsAFileThatCannotBeOpened) {
    const QByteArray before = fileBytes();
    // Each puts its kind at the name, if it can be made here.
    std::vector<std::pair<std::string, std::function<bool()>>> kinds;
    for (const NoPlainFile kind : zelvik::testing::kNoPlainFiles) {
        kinds.emplace_back(zelvik::testing::nameOf(kind), [this, kind] {
            zelvik::testing::makeNoPlainFile(kind, enginePath());
            return true;
        });
    }
    kinds.emplace_back("a device node", [this] {
        const QByteArray name = QFile::encodeName(QFileInfo(enginePath()).fileName());
        return zelvik::testing::deviceIn(QFileInfo(pathOf()).absolutePath(), "/dev/zero", name.constData()) ==
               enginePath();
    });
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        if (!make()) continue;
        EXPECT_EQ(errorOpening(name.c_str()), GetParam().error);
        const QFileInfo left(enginePath());
        EXPECT_TRUE(left.exists() && !left.isFile()) << "it must be left where it is";
        ASSERT_TRUE(QFile::remove(enginePath()));
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(errorNumberOf([&] { readAll(); }), 0) << "without it the file opens again";
    }
}

// SQLite opens a folder at a side file's name to read it, and as root gives it
// the database's owner: it is refused as a pipe there is, and left as it was.
TEST_P(EngineFileAtItsName, AFolderThereIsRefusedUnopenedAndLeftAsItWas) {
    const QByteArray before = fileBytes();
    {
        const zelvik::testing::FolderAtName folder(enginePath());
        zelvik::testing::CountedFileCalls calls;
        const ScopedFileCalls installed(calls);
        EXPECT_EQ(errorOpening("a folder"), GetParam().error);
        EXPECT_EQ(calls.opensOf[enginePath()], 0);
        folder.expectAsMade();
    }
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(errorNumberOf([&] { readAll(); }), 0) << "without it the file opens again";
}

// The shared memory belongs to the write-ahead log: a file kept with a rollback journal never opens it.
INSTANTIATE_TEST_SUITE_P(EngineFiles, EngineFileAtItsName,
                         ::testing::Values(EngineFileCase{"-journal", false, 3051}, EngineFileCase{"-journal", true, 3051},
                                           EngineFileCase{"-wal", false, 3051}, EngineFileCase{"-wal", true, 3051},
                                           EngineFileCase{"-shm", true, 3051}, EngineFileCase{"-shm", false, 0}));

class EngineFilesWhileStoring : public testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createTable(database_, QStringLiteral("t"), {testing::text("Name", 10)});
        addRows(database_, QStringLiteral("t"), {{{"Name", "a"}}});
    }

    QStringList names() {
        Recordset recordset = database_.openRecordset(QStringLiteral("t"));
        return columnTexts(recordset, QStringLiteral("Name"));
    }

    Database database_;
};

TEST_F(EngineFilesWhileStoring, APipeAtTheJournalsNameRefusesTheStoreAtOnceAndStoresNothing) {
    Recordset recordset = database_.openRecordset(QStringLiteral("t"));
    const QString journal = pathOf() + QStringLiteral("-journal");
    zelvik::testing::makeNoPlainFile(NoPlainFile::Pipe, journal);
    int error = 0;
    const long long took = millisecondsWithoutHang("storing with a pipe at the journal's name", [&] {
        error = errorNumberOf([&] { addRow(recordset, {{"Name", "b"}}); });
    });
    EXPECT_EQ(error, 3051);
    EXPECT_LT(took, kPromptAnswer.count());
    ASSERT_TRUE(QFile::remove(journal));
    EXPECT_EQ(names(), QStringList{"a"});
    addRows(database_, QStringLiteral("t"), {{{"Name", "c"}}});
    EXPECT_EQ(names(), (QStringList{"a", "c"}));
}

// A journal left by a commit cut off half-way is a plain file: the next
// opening rolls the half-written commit back.
TEST_F(EngineFilesWhileStoring, AJournalLeftByACommitCutOffIsRolledBack) {
    database_.execute(QStringLiteral("INSERT INTO t (Name) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < 4000) SELECT 'b' FROM n"));
    database_.close();
    const QString journal = pathOf() + QStringLiteral("-journal");
    const pid_t cutOff = ::fork();
    ASSERT_GE(cutOff, 0);
    if (cutOff == 0) {
        // A cache of a few pages writes changed pages into the file before the commit.
        sqlite3* other = nullptr;
        sqlite3_open(QFile::encodeName(pathOf()).constData(), &other);
        const int changed = sqlite3_exec(other, "PRAGMA cache_size = 2; BEGIN; UPDATE t SET Name = 'z'", nullptr,
                                         nullptr, nullptr);
        ::_exit(changed == SQLITE_OK && QFileInfo(journal).isFile() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(cutOff, &status, 0), cutOff);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no commit was cut off half-way";
    ASSERT_TRUE(QFileInfo(journal).isFile());

    database_ = Database::open(pathOf());
    const QStringList stored = names();
    EXPECT_EQ(stored.size(), 4001);
    EXPECT_FALSE(stored.contains(QStringLiteral("z")));
    EXPECT_FALSE(QFile::exists(journal));
}

// Every open call SQLite makes, recorded on its way to the program's own.
class RecordedEngineOpens {
public:
    struct Opening {
        QString path;
        bool opened;
    };

    RecordedEngineOpens() {
        detail::installEngineFileOpening();
        unixLayer_ = sqlite3_vfs_find("unix");
        installed_ = reinterpret_cast<OpenCall>(unixLayer_->xGetSystemCall(unixLayer_, "open"));
        active() = this;
        unixLayer_->xSetSystemCall(unixLayer_, "open", reinterpret_cast<sqlite3_syscall_ptr>(&recordingOpen));
    }
    ~RecordedEngineOpens() {
        unixLayer_->xSetSystemCall(unixLayer_, "open", reinterpret_cast<sqlite3_syscall_ptr>(installed_));
        active() = nullptr;
    }
    RecordedEngineOpens(const RecordedEngineOpens&) = delete;
    RecordedEngineOpens& operator=(const RecordedEngineOpens&) = delete;

    // Whether the last open call for the file or folder handed it back.
    bool opened(const QString& path) const {
        const QString wanted = QFileInfo(path).absoluteFilePath();
        bool opened = false;
        for (const Opening& opening : openings_) {
            if (QFileInfo(opening.path).absoluteFilePath() == wanted) opened = opening.opened;
        }
        return opened;
    }

private:
    using OpenCall = int (*)(const char*, int, int);

    static RecordedEngineOpens*& active() {
        static RecordedEngineOpens* recorder = nullptr;
        return recorder;
    }

    static int recordingOpen(const char* path, int flags, int mode) {
        const int descriptor = active()->installed_(path, flags, mode);
        const int error = errno;
        active()->openings_.push_back({QFile::decodeName(path), descriptor >= 0});
        errno = error;
        return descriptor;
    }

    sqlite3_vfs* unixLayer_ = nullptr;
    OpenCall installed_ = nullptr;
    std::vector<Opening> openings_;
};

// A commit deletes the journal; the folder is opened to sync the deletion, or
// a power cut can bring the journal back and roll the commit back.
TEST_F(EngineFilesWhileStoring, TheFolderIsStillOpenedToSyncTheJournalsDeletion) {
    const QString folder = QFileInfo(pathOf()).absolutePath();
    RecordedEngineOpens recorded;
    addRows(database_, QStringLiteral("t"), {{{"Name", "b"}}});
    EXPECT_TRUE(recorded.opened(pathOf() + QStringLiteral("-journal")));
    EXPECT_TRUE(recorded.opened(folder));
    EXPECT_FALSE(QFile::exists(pathOf() + QStringLiteral("-journal")));
    EXPECT_EQ(names(), (QStringList{"a", "b"}));
}

// The data folder is synced whatever its name, one that looks like a side
// file's beside a file of the name without it too.
TEST_F(EngineFilesWhileStoring, ADataFolderNamedLikeASideFileIsStillSyncedAfterTheJournalsDeletion) {
    const QString folder = pathOf(QStringLiteral("archive.mdb-wal"));
    ASSERT_TRUE(QDir().mkpath(folder));
    putPlainFile(pathOf(QStringLiteral("archive.mdb")));
    const QString path = folder + QStringLiteral("/test.db");
    Database database = Database::create(path);
    createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
    RecordedEngineOpens recorded;
    addRows(database, QStringLiteral("t"), {{{"Name", "b"}}});
    EXPECT_TRUE(recorded.opened(folder));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

}  // namespace
}  // namespace zelvik::db
