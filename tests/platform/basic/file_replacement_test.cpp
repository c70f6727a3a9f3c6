#include "platform/basic/file_replacement.h"

#include "platform/basic/file_calls.h"
#include "platform/basic/held_replacement.h"
#include "platform/basic/output_file.h"
#include "platform/basic/writer_lock.h"
#include "support/counted_file_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/file_permissions_bind_root.h"
#include "support/full_filesystem.h"
#include "support/unprivileged_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <string>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace zelvik {
namespace {

using testing::FailingFileCalls;
using Step = FailingFileCalls::Step;
using testing::bytesOf;
using testing::writeBytes;

struct stat statusOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

ContentComposer replacingWith(const QByteArray& bytes) {
    return [bytes](const std::optional<QByteArray>&) { return std::optional<QByteArray>(bytes); };
}

ContentComposer appending(const QByteArray& line) {
    return [line](const std::optional<QByteArray>& present) {
        return std::optional<QByteArray>(present.value_or(QByteArray()) + line + '\n');
    };
}

class FileReplacement : public ::testing::Test {
protected:
    QString path(const char* name = "flb_8261.ini") const { return folder_.filePath(QString::fromLatin1(name)); }
    // Hidden files and dangling links included: nothing may be left lying about.
    QStringList filesInFolder() const {
        QStringList names = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }

    QTemporaryDir folder_;
};

TEST_F(FileReplacement, FollowsEveryLinkOfAChainToTheFileAtItsEnd) {
    writeBytes(path("real.ini"), "old");
    ASSERT_EQ(::symlink("real.ini", QFile::encodeName(path("link1")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(path("link1")).constData(), QFile::encodeName(path()).constData()), 0);

    ASSERT_TRUE(replaceFileContent(path(), replacingWith("new")));

    EXPECT_EQ(bytesOf(path("real.ini")), QByteArray("new"));
    EXPECT_TRUE(S_ISLNK(statusOf(path("link1")).st_mode));
    EXPECT_TRUE(S_ISLNK(statusOf(path()).st_mode));
    EXPECT_EQ(filesInFolder(), (QStringList{".real.ini.lock", "flb_8261.ini", "link1", "real.ini"}));
}

TEST_F(FileReplacement, CreatesTheMissingFileAtTheEndOfAChainAndRefusesALoop) {
    ASSERT_EQ(::symlink("made.ini", QFile::encodeName(path("link1")).constData()), 0);
    ASSERT_EQ(::symlink("link1", QFile::encodeName(path()).constData()), 0);
    ASSERT_TRUE(replaceFileContent(path(), replacingWith("made")));
    EXPECT_EQ(bytesOf(path("made.ini")), QByteArray("made"));
    EXPECT_TRUE(S_ISLNK(statusOf(path("link1")).st_mode));

    ASSERT_EQ(::symlink("loop2", QFile::encodeName(path("loop1")).constData()), 0);
    ASSERT_EQ(::symlink("loop1", QFile::encodeName(path("loop2")).constData()), 0);
    EXPECT_EQ(replaceFileContent(path("loop1"), replacingWith("x")).systemError(), ELOOP);
    EXPECT_EQ(filesInFolder(), (QStringList{".made.ini.lock", "flb_8261.ini", "link1", "loop1", "loop2", "made.ini"}));
}

// A file with a second name (an administrator's link into another folder)
// stays one file: every name shows the new content, as after an in-place write.
TEST_F(FileReplacement, WritesAFileWithSeveralNamesInPlace) {
    writeBytes(path(), "old content, longer than the new");
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("second.ini")).constData()), 0);
    const ino_t inode = statusOf(path()).st_ino;

    ASSERT_TRUE(replaceFileContent(path(), replacingWith("new")));

    EXPECT_EQ(bytesOf(path()), QByteArray("new"));
    EXPECT_EQ(bytesOf(path("second.ini")), QByteArray("new"));
    EXPECT_EQ(statusOf(path()).st_ino, inode);
    EXPECT_EQ(statusOf(path()).st_nlink, 2u);
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini", "second.ini"}));
}

// The folder takes no new file from the user (the device says so here), while
// the file may be written: it is, in place.
TEST_F(FileReplacement, WritesInPlaceWhereTheFolderTakesNoNewFile) {
    writeBytes(path(), "old content, longer than the new");
    const ino_t inode = statusOf(path()).st_ino;
    FailingFileCalls folder(Step::Create, EACCES);
    const ScopedFileCalls installed(folder);

    ASSERT_TRUE(replaceFileContent(path(), replacingWith("new")));

    EXPECT_TRUE(folder.failed());
    EXPECT_EQ(bytesOf(path()), QByteArray("new"));
    EXPECT_EQ(statusOf(path()).st_ino, inode);
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini"}));
}

class InPlaceWriteOnAFailingDevice : public FileReplacement, public ::testing::WithParamInterface<Step> {};

TEST_P(InPlaceWriteOnAFailingDevice, LeavesEveryNameWithTheOldBytes) {
    const QByteArray old(700, 'o');
    writeBytes(path(), old);
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("second.ini")).constData()), 0);
    FailingFileCalls device(GetParam(), EIO);
    const ScopedFileCalls installed(device);

    const WriteOutcome outcome = replaceFileContent(path(), replacingWith(QByteArray(900, 'N')));

    EXPECT_TRUE(device.failed());
    EXPECT_EQ(outcome.systemError(), EIO);
    EXPECT_EQ(bytesOf(path()), old);
    EXPECT_EQ(bytesOf(path("second.ini")), old);
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini", "second.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, InPlaceWriteOnAFailingDevice,
                         ::testing::Values(Step::Read, Step::FirstWrite, Step::SecondWrite, Step::Flush));

// Room is reserved only in a file that holds fewer bytes than the new
// content: a reservation moves the file's times on some filesystems (ext4),
// and a file that holds as many has the room already.
struct InPlaceWriter {
    const char* name;
    WriteOutcome (*write)(const QString& path, const QByteArray& content);
};

WriteOutcome replacingContent(const QString& path, const QByteArray& content) {
    return replaceFileContent(path, replacingWith(content));
}

const InPlaceWriter kInPlaceWriters[] = {{"held_file", replacingContent}, {"output_file", replaceOutputFile}};

struct OldLength {
    const char* name;
    int bytes;
    int reservations;  // for a content of 700 bytes
};

const OldLength kOldLengths[] = {{"shorter", 300, 1}, {"as_long", 700, 0}, {"longer", 900, 0}};

class InPlaceReservation : public FileReplacement,
                           public ::testing::WithParamInterface<std::tuple<InPlaceWriter, OldLength>> {};

TEST_P(InPlaceReservation, ReservesOnlyWhereTheFileHoldsFewerBytes) {
    const auto& [writer, old] = GetParam();
    writeBytes(path(), QByteArray(old.bytes, 'o'));
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("second.ini")).constData()), 0);
    testing::CountedFileCalls counted;
    const ScopedFileCalls installed(counted);

    ASSERT_TRUE(writer.write(path(), QByteArray(700, 'N')));

    EXPECT_EQ(counted.reservations, old.reservations);
    EXPECT_EQ(bytesOf(path("second.ini")), QByteArray(700, 'N'));
}

INSTANTIATE_TEST_SUITE_P(Writers, InPlaceReservation,
                         ::testing::Combine(::testing::ValuesIn(kInPlaceWriters), ::testing::ValuesIn(kOldLengths)),
                         [](const ::testing::TestParamInfo<std::tuple<InPlaceWriter, OldLength>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Preparing opens a file that needs no room not at all: opening a device may set it going.
TEST_F(FileReplacement, AFileThatHoldsTheRoomIsOpenedForWritingOnlyToBeWritten) {
    writeBytes(path(), QByteArray(700, 'o'));
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("second.ini")).constData()), 0);
    testing::CountedFileCalls counted;
    const ScopedFileCalls installed(counted);

    ASSERT_TRUE(replaceFileContent(path(), replacingWith(QByteArray(700, 'N'))));

    EXPECT_EQ(counted.writeOpens, 1);
}

TEST(InPlaceWriteOnAFullDisk, FindsTheFullDiskBeforeAByteChanges) {
    testing::SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    const QString path = disk.filePath(QStringLiteral("flb_8261.ini"));
    const QByteArray old(300, 'o');
    writeBytes(path, old);
    const QString second = disk.filePath(QStringLiteral("second.ini"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_TRUE(disk.fill());

    const WriteOutcome outcome = replaceFileContent(path, replacingWith(QByteArray(64 * 1024, 'N')));

    EXPECT_TRUE(outcome.diskFull()) << outcome.systemError();
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(bytesOf(second), old);
}

// Gives other bytes at every read of the device, as a random-number device does.
class EverChangingDevice : public FileCalls {
public:
    explicit EverChangingDevice(QByteArray device) : device_(std::move(device)) {}

    int openExisting(const QByteArray& path, int flags) override {
        const int descriptor = FileCalls::openExisting(path, flags);
        if (descriptor >= 0 && path == device_ && (flags & O_ACCMODE) == O_RDONLY) unread_.insert(descriptor);
        return descriptor;
    }
    ssize_t read(int descriptor, char* data, std::size_t size) override {
        if (unread_.erase(descriptor) == 0) return FileCalls::read(descriptor, data, size);
        const std::size_t count = std::min<std::size_t>(size, 714);
        std::memset(data, 'a' + reads_++ % 26, count);
        return static_cast<ssize_t>(count);
    }

private:
    QByteArray device_;
    std::set<int> unread_;
    int reads_ = 0;
};

// A device holds nothing that another program stored there: bytes that
// differ at each read are no write to keep, and the new content may go in.
TEST_F(FileReplacement, ADeviceWhoseBytesDifferAtEachReadCountsAsUnchanged) {
    const QByteArray device = QFile::encodeName(path("Einseil1.dat"));
    if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node here: " << std::strerror(errno);
    EverChangingDevice calls(device);
    const ScopedFileCalls installed(calls);
    HeldReplacement replacement(device);
    ASSERT_TRUE(replacement.prepare(replacingWith("neu")));
    EXPECT_TRUE(replacement.unchanged());
}

// A copy of this program that ended between its side file and the rename left
// the side file; files that only look alike stay, and so does the lock file.
TEST_F(FileReplacement, RemovesTheSideFilesACrashLeft) {
    writeBytes(path(), "old");
    const QStringList leftovers = {"flb_8261.ini.1a2b3c.new", "flb_8261.ini.deadbeef.new"};
    const QStringList others = {"flb_8261.ini.notes.new", "flb_8261.ini.1a2b.new.keep", "other.ini.1a2b.new",
                                ".flb_8261.ini.lock"};
    for (const QString& name : leftovers + others) writeBytes(folder_.filePath(name), "x");

    ASSERT_TRUE(replaceFileContent(path(), replacingWith("new")));

    EXPECT_EQ(bytesOf(path()), QByteArray("new"));
    QStringList expected = others;
    expected << "flb_8261.ini";
    expected.sort();
    EXPECT_EQ(filesInFolder(), expected);
}

TEST_F(FileReplacement, TwoWritersAtOnceEachWriteWholeAndNoneLost) {
    constexpr int kWrites = 20;
    const auto writer = [this](char name, bool* allWritten) {
        for (int i = 0; i < kWrites; ++i) {
            const QByteArray line = QByteArray(1, name) + QByteArray::number(i) + QByteArray(200, name);
            *allWritten = replaceFileContent(path(), appending(line)).ok() && *allWritten;
        }
    };
    bool aWritten = true;
    bool bWritten = true;
    std::thread a(writer, 'A', &aWritten);
    std::thread b(writer, 'B', &bWritten);
    a.join();
    b.join();

    EXPECT_TRUE(aWritten);
    EXPECT_TRUE(bWritten);
    QList<QByteArray> lines = bytesOf(path()).split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());
    ASSERT_EQ(lines.size(), 2 * kWrites);
    for (const char name : {'A', 'B'}) {
        QList<QByteArray> own;
        for (const QByteArray& line : lines) {
            if (line.startsWith(name)) own << line;
        }
        ASSERT_EQ(own.size(), kWrites) << name;
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(own[i], QByteArray(1, name) + QByteArray::number(i) + QByteArray(200, name));
    }
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini"}));
}

// Another writer holds the lock: a copy of this program with its side file
// written but not yet renamed, or another program that follows the lock
// protocol and rewrites the file in place. Ours waits, keeps the other's side
// file, and makes its content from what the other wrote.
struct OtherWriter {
    const char* name;
    bool copyOfThisProgram;
};

// Another program's hold on the lock file, taken as the README tells it to.
class ProtocolLock {
public:
    explicit ProtocolLock(const QString& target)
        : descriptor_(::open(WriterLock::lockFileFor(QFile::encodeName(target)).constData(),
                             O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_GE(descriptor_, 0);
    }
    ~ProtocolLock() { ::close(descriptor_); }
    ProtocolLock(const ProtocolLock&) = delete;
    ProtocolLock& operator=(const ProtocolLock&) = delete;

    void lock() const { ASSERT_EQ(::flock(descriptor_, LOCK_EX), 0); }

private:
    int descriptor_;
};

class FileReplacementBesideAnotherWriter : public FileReplacement, public ::testing::WithParamInterface<OtherWriter> {
protected:
    // The other writer's hold, as a copy of this program or a program that follows the protocol.
    struct Hold {
        std::optional<WriterLock> writerLock;
        std::optional<ProtocolLock> protocolLock;
    };

    void take(Hold& hold) const {
        if (GetParam().copyOfThisProgram) {
            hold.writerLock.emplace(QFile::encodeName(path()));
            ASSERT_TRUE(*hold.writerLock);
            return;
        }
        hold.protocolLock.emplace(path()).lock();
    }

    // What the other writer writes while it holds the lock.
    void writeOthers(const QByteArray& content) const {
        if (!GetParam().copyOfThisProgram) {
            writeBytes(path(), content);
            return;
        }
        const QString side = path("flb_8261.ini.c0ffee.new");
        EXPECT_EQ(bytesOf(side), content) << "the side file of a writer at work is not stale";
        EXPECT_EQ(::rename(QFile::encodeName(side).constData(), QFile::encodeName(path()).constData()), 0);
    }
};

TEST_P(FileReplacementBesideAnotherWriter, WaitsAndKeepsTheOthersWrite) {
    writeBytes(path(), "old\n");
    WriteOutcome ours = WriteOutcome::failed(EINVAL);
    std::optional<Hold> hold;
    take(hold.emplace());
    if (GetParam().copyOfThisProgram) writeBytes(path("flb_8261.ini.c0ffee.new"), "old\nother\n");
    std::thread writer([&] { ours = replaceFileContent(path(), appending("ours")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(bytesOf(path()), QByteArray("old\n")) << "ours waits for the other to let go";
    writeOthers("old\nother\n");
    hold.reset();
    writer.join();
    EXPECT_TRUE(ours) << ours.systemError();
    EXPECT_EQ(bytesOf(path()), QByteArray("old\nother\nours\n"));
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, FileReplacementBesideAnotherWriter,
                         ::testing::Values(OtherWriter{"CopyOfThisProgram", true}, OtherWriter{"ProtocolWriter", false}),
                         [](const ::testing::TestParamInfo<OtherWriter>& info) { return std::string(info.param.name); });

// A writer that had to wait opened the lock file before one of our writes and
// locks it only after that write: the lock file it holds is still the one ours
// takes next, so ours waits for it.
TEST_F(FileReplacement, AWriterThatOpenedTheLockFileBeforeOurWriteHoldsOursOff) {
    writeBytes(path(), "old\n");
    std::optional<ProtocolLock> other;
    other.emplace(path());
    ASSERT_TRUE(replaceFileContent(path(), appending("first")));
    other->lock();
    WriteOutcome ours = WriteOutcome::failed(EINVAL);
    std::thread writer([&] { ours = replaceFileContent(path(), appending("ours")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(bytesOf(path()), QByteArray("old\nfirst\n")) << "ours waits for the other to let go";
    writeBytes(path(), bytesOf(path()) + "other\n");
    other.reset();
    writer.join();
    EXPECT_TRUE(ours) << ours.systemError();
    EXPECT_EQ(bytesOf(path()), QByteArray("old\nfirst\nother\nours\n"));
}

TEST_F(FileReplacement, AWriterKeptWaitingTooLongFailsAndLeavesTheFile) {
    writeBytes(path(), "old");
    const WriterLock stuckWriter(QFile::encodeName(path()));
    ASSERT_TRUE(stuckWriter);
    const auto start = std::chrono::steady_clock::now();

    const WriteOutcome outcome = replaceFileContent(path(), replacingWith("new"));

    EXPECT_GE(std::chrono::steady_clock::now() - start, WriterLock::kWait);
    EXPECT_EQ(outcome.systemError(), EWOULDBLOCK);
    EXPECT_EQ(bytesOf(path()), QByteArray("old"));
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini"}));
}

// Root may write any file in place, whatever its mode: so it may replace it.
TEST_F(FileReplacement, RootWritesAReadOnlyFileAsItWouldInPlaceAndKeepsItsOwnerAndMode) {
    uid_t nobody = 0;
    gid_t nogroup = 0;
    QString whyNot;
    if (!testing::UnprivilegedUser::available(&nobody, &nogroup, &whyNot)) GTEST_SKIP() << whyNot.toStdString();
    writeBytes(path(), "old");
    const QByteArray file = QFile::encodeName(path());
    ASSERT_EQ(::chown(file.constData(), nobody, nogroup), 0);
    ASSERT_EQ(::chmod(file.constData(), 0444), 0);
    ASSERT_TRUE(testing::writable(path()));

    ASSERT_TRUE(replaceFileContent(path(), replacingWith("new")));

    EXPECT_EQ(bytesOf(path()), QByteArray("new"));
    const struct stat after = statusOf(path());
    EXPECT_EQ(after.st_uid, nobody);
    EXPECT_EQ(after.st_gid, nogroup);
    EXPECT_EQ(after.st_mode & 07777, 0444u);
    EXPECT_EQ(filesInFolder(), (QStringList{".flb_8261.ini.lock", "flb_8261.ini"}));
}

// Whose a file or folder is: the user's (nobody, whom the test acts as) or root's.
enum class Owner { User, Root };

enum class Expected {
    Refused,   // as an in-place write is refused: nothing written, nothing made
    InPlace,   // the file keeps its inode, owner and mode
    Replaced,  // a new file with the old one's owner and mode
};

struct UserCase {
    const char* name;
    Owner fileOwner;
    Owner fileGroup;
    mode_t fileMode;
    Owner folderOwner;
    Expected expected;
};

class FileReplacementAsAUser : public FileReplacement, public ::testing::WithParamInterface<UserCase> {};

TEST_P(FileReplacementAsAUser, WritesWhereAnInPlaceWriteCouldAndKeepsWhatItKeeps) {
    const UserCase& c = GetParam();
    uid_t uid = 0;
    gid_t gid = 0;
    QString whyNot;
    if (!testing::UnprivilegedUser::available(&uid, &gid, &whyNot)) GTEST_SKIP() << whyNot.toStdString();
    const auto idOf = [uid](Owner owner) { return owner == Owner::User ? uid : 0; };
    const auto groupOf = [gid](Owner owner) { return owner == Owner::User ? gid : 0; };
    const QString folder = path("data");
    const QString file = folder + QStringLiteral("/open.dat");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    writeBytes(file, "old password        ");
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), idOf(c.folderOwner), groupOf(c.folderOwner)), 0);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), idOf(c.fileOwner), groupOf(c.fileGroup)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
    const struct stat before = statusOf(file);

    bool inPlaceWritable = false;
    WriteOutcome outcome = WriteOutcome::failed(EINVAL);
    {
        testing::UnprivilegedUser user;
        ASSERT_TRUE(user.switched()) << user.whyNot().toStdString();
        inPlaceWritable = testing::writable(file);
        outcome = replaceFileContent(file, replacingWith("new password        "));
    }

    const bool written = c.expected != Expected::Refused;
    EXPECT_EQ(inPlaceWritable, written) << "the kernel's verdict on an in-place write";
    EXPECT_EQ(outcome.ok(), written) << outcome.systemError();
    if (!written) {
        EXPECT_EQ(outcome.systemError(), EACCES);
    }
    EXPECT_EQ(bytesOf(file), written ? QByteArray("new password        ") : QByteArray("old password        "));
    const struct stat after = statusOf(file);
    EXPECT_EQ(after.st_ino == before.st_ino, c.expected != Expected::Replaced);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The lock file stays where the user may make it; without it the write goes on unlocked.
    QStringList expected{"open.dat"};
    if (written && c.folderOwner == Owner::User) expected.prepend(".open.dat.lock");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileReplacementAsAUser,
    ::testing::Values(
        UserCase{"OwnFile", Owner::User, Owner::User, 0640, Owner::User, Expected::Replaced},
        UserCase{"OwnFileMadeReadOnly", Owner::User, Owner::User, 0444, Owner::User, Expected::Refused},
        UserCase{"RootsFileInTheUsersFolder", Owner::Root, Owner::Root, 0644, Owner::User, Expected::Refused},
        UserCase{"ReadOnlyFileInAReadOnlyFolder", Owner::User, Owner::User, 0444, Owner::Root, Expected::Refused},
        UserCase{"RootsFileTheUsersGroupMayWrite", Owner::Root, Owner::User, 0664, Owner::User, Expected::InPlace},
        UserCase{"OwnFileInAFolderTheUserMayNotWrite", Owner::User, Owner::User, 0644, Owner::Root, Expected::InPlace}),
    [](const ::testing::TestParamInfo<UserCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik
