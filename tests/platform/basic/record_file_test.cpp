#include "platform/basic/record_file.h"

#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/full_filesystem.h"
#include "support/large_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace zelvik {
namespace {

using testing::FailingFileCalls;
using Step = FailingFileCalls::Step;
using testing::bytesOf;
using testing::writeBytes;

class RecordFile : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("Einseil1.dat")); }
    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder_;
};

TEST_F(RecordFile, ReplacesTheFirstRecordAndKeepsTheBytesAfterIt) {
    writeBytes(path(), QByteArray(714, 'a') + QByteArray(714, 'b'));
    ASSERT_TRUE(writeFirstRecord(path(), QByteArray(714, 'N')));
    EXPECT_EQ(bytesOf(path()), QByteArray(714, 'N') + QByteArray(714, 'b'));
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral(".Einseil1.dat.lock"), QStringLiteral("Einseil1.dat")}));
}

TEST_F(RecordFile, CreatesAMissingFileAndKeepsTheModeOfAnExistingOne) {
    ASSERT_TRUE(writeFirstRecord(path(), "new"));
    EXPECT_EQ(bytesOf(path()), QByteArray("new"));
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions before = QFile::permissions(path());
    ASSERT_TRUE(writeFirstRecord(path(), "two"));
    EXPECT_EQ(QFile::permissions(path()), before);
    ASSERT_TRUE(QFile::setPermissions(path(), before | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    const QFile::Permissions open = QFile::permissions(path());
    ASSERT_TRUE(writeFirstRecord(path(), "six"));
    EXPECT_EQ(QFile::permissions(path()), open) << "the umask does not narrow a file everyone may write";
}

struct FailingCase {
    const char* name;
    Step step;
    int error;
};

class RecordFileOnAFailingDevice : public RecordFile, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(RecordFileOnAFailingDevice, LeavesTheOldFileByteForByte) {
    const QByteArray old = QByteArray(714, 'o') + QByteArray(714, 'p');
    writeBytes(path(), old);
    FailingFileCalls device(GetParam().step, GetParam().error);
    const ScopedFileCalls installed(device);

    const WriteOutcome outcome = writeFirstRecord(path(), QByteArray(900, 'N'));

    EXPECT_TRUE(device.failed());
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.systemError(), GetParam().error);
    EXPECT_EQ(outcome.diskFull(), GetParam().error == ENOSPC);
    EXPECT_EQ(bytesOf(path()), old);
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral(".Einseil1.dat.lock"), QStringLiteral("Einseil1.dat")}));
}

// A missing file has nothing to read.
class MissingRecordFileOnAFailingDevice : public RecordFileOnAFailingDevice {};

TEST_P(MissingRecordFileOnAFailingDevice, LeavesTheFileMissing) {
    FailingFileCalls device(GetParam().step, GetParam().error);
    const ScopedFileCalls installed(device);
    EXPECT_FALSE(writeFirstRecord(path(), QByteArray(714, 'N')));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral(".Einseil1.dat.lock")});
}

const FailingCase kWriteSteps[] = {
    {"FirstWrite", Step::FirstWrite, ENOSPC}, {"MidWrite", Step::SecondWrite, ENOSPC},
    {"Flush", Step::Flush, EIO},              {"FlushOfAFullDisk", Step::Flush, ENOSPC},
    {"Close", Step::Close, EIO},              {"Rename", Step::Rename, EACCES},
    {"Create", Step::Create, ENOSPC},
    // The rename is done but may not last: the old content goes back, as the failure says.
    {"FolderSync", Step::FolderSync, EIO},
};

std::string caseName(const ::testing::TestParamInfo<FailingCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Steps, RecordFileOnAFailingDevice, ::testing::ValuesIn(kWriteSteps), caseName);

// A file read only in part would give a new content that lacks the rest.
INSTANTIATE_TEST_SUITE_P(Reading, RecordFileOnAFailingDevice,
                         ::testing::Values(FailingCase{"Read", Step::Read, EIO}), caseName);
INSTANTIATE_TEST_SUITE_P(Steps, MissingRecordFileOnAFailingDevice, ::testing::ValuesIn(kWriteSteps), caseName);

// Another program appends a record while ours is being written: its record stays.
class AppendingProgram : public FileCalls {
public:
    explicit AppendingProgram(QString path) : path_(std::move(path)) {}
    int flush(int descriptor) override {
        if (!appended_) {
            appended_ = true;
            QFile file(path_);
            if (file.open(QIODevice::Append)) file.write(QByteArray(714, 'X'));
        }
        return FileCalls::flush(descriptor);
    }

private:
    QString path_;
    bool appended_ = false;
};

TEST_F(RecordFile, KeepsWhatAnotherProgramWroteMeanwhile) {
    writeBytes(path(), QByteArray(714, 'o'));
    AppendingProgram other(path());
    const ScopedFileCalls installed(other);
    ASSERT_TRUE(writeFirstRecord(path(), QByteArray(714, 'N')));
    EXPECT_EQ(bytesOf(path()), QByteArray(714, 'N') + QByteArray(714, 'X'));
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral(".Einseil1.dat.lock"), QStringLiteral("Einseil1.dat")}));
}

TEST(RecordFileOnAFullDisk, LeavesTheOldFileAndWritesOnceThereIsRoom) {
    testing::SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    const QString path = disk.filePath(QStringLiteral("Einseil1.dat"));
    const QByteArray old = QByteArray(714, 'o') + QByteArray(300, 'r');
    writeBytes(path, old);
    ASSERT_TRUE(disk.fill());

    const WriteOutcome outcome = writeFirstRecord(path, QByteArray(714, 'N'));
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.diskFull()) << outcome.systemError();
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Einseil1.dat.lock"), QStringLiteral("Einseil1.dat"), QStringLiteral("filler")}));

    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
    EXPECT_TRUE(writeFirstRecord(path, QByteArray(714, 'N')));
    EXPECT_EQ(bytesOf(path), QByteArray(714, 'N') + QByteArray(300, 'r'));
}

TEST_F(RecordFile, AFileTooLargeIsRefusedAndLeftAsItWas) {
    writeBytes(path(), QByteArray(714, 'o'));
    testing::growSparse(path());

    const WriteOutcome outcome = writeFirstRecord(path(), QByteArray(714, 'N'));

    EXPECT_EQ(outcome.systemError(), EFBIG);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), testing::kTwentyMiB);
    EXPECT_EQ(file.read(714), QByteArray(714, 'o'));
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral(".Einseil1.dat.lock"), QStringLiteral("Einseil1.dat")}));
}

}  // namespace
}  // namespace zelvik
