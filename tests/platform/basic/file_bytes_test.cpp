#include "platform/basic/file_bytes.h"

#include "platform/basic/held_replacement.h"
#include "platform/basic/record_file.h"
#include "support/file_contents.h"
#include "support/large_files.h"
#include "support/read_bytes_count.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace zelvik {
namespace {

constexpr qsizetype kRecord = 714;

// What stands at the name a reader reads.
enum class Kind { PlainFile, Device, Pipe };

struct ReadCase {
    const char* name;
    Kind kind;
    const char* device;  // the device, or nullptr
    qint64 plainSize;    // the plain file's size
    std::optional<qsizetype> streamBytes;
    int error;
    qsizetype size;       // what comes back
    qint64 mostRead;      // the most bytes the reader may take of it
};

const ReadCase kReadCases[] = {
    {"EndlessDeviceGivesTheBytesAsked", Kind::Device, "/dev/zero", 0, kRecord, 0, kRecord, kRecord},
    {"RandomDeviceGivesTheBytesAsked", Kind::Device, "/dev/urandom", 0, kRecord, 0, kRecord, kRecord},
    {"EndlessDeviceUnaskedIsRefused", Kind::Device, "/dev/zero", 0, std::nullopt, EFBIG, 0, kMostFileBytes + 1},
    {"EmptyDeviceGivesNothing", Kind::Device, "/dev/null", 0, std::nullopt, 0, 0, 0},
    {"PipeWithoutWriterGivesNothing", Kind::Pipe, nullptr, 0, kRecord, 0, 0, 0},
    {"PlainFileAtTheLimitIsReadWhole", Kind::PlainFile, nullptr, kMostFileBytes, std::nullopt, 0, kMostFileBytes,
     kMostFileBytes},
    {"LargerPlainFileIsRefusedUnread", Kind::PlainFile, nullptr, kMostFileBytes + 1, std::nullopt, EFBIG, 0, 0},
    {"LargerPlainFileIsRefusedWhateverIsAsked", Kind::PlainFile, nullptr, testing::kTwentyMiB, kRecord, EFBIG, 0, 0},
    {"PlainFileIsReadWholeWhateverIsAsked", Kind::PlainFile, nullptr, 1000, kRecord, 0, 1000, 1000},
};

class ReadPresentBytes : public ::testing::TestWithParam<ReadCase> {
protected:
    QString make(const ReadCase& c) const {
        const QString path = folder_.filePath(QStringLiteral("Einseil1.dat"));
        switch (c.kind) {
        case Kind::Device:
            return testing::deviceIn(folder_.path(), c.device, "Einseil1.dat");
        case Kind::Pipe:
            EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            return path;
        case Kind::PlainFile:
            testing::writeBytes(path, "[Seildaten]\r\n");
            testing::growSparse(path, c.plainSize);
            return path;
        }
        return path;
    }

    QTemporaryDir folder_;
};

TEST_P(ReadPresentBytes, TakesNoMoreThanItMayAndNeverWaits) {
    const ReadCase& c = GetParam();
    const QString path = make(c);
    testing::ReadBytesCount count(path);
    const ScopedFileCalls installed(count);

    const PresentBytes present = readPresentBytes(QFile::encodeName(path), c.streamBytes);

    EXPECT_EQ(present.error, c.error);
    EXPECT_EQ(present.bytes.value_or(QByteArray()).size(), c.size);
    EXPECT_EQ(present.bytes.has_value(), c.error == 0);
    EXPECT_LE(count.bytes, c.mostRead);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPresentBytes, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A device gives other bytes at every read; it is still the one the new content was made for.
TEST(HeldReplacementOfADevice, CountsAsUnchangedWhileItIsTheSameDevice) {
    QTemporaryDir folder;
    const QString device = testing::deviceIn(folder.path(), "/dev/urandom", "Einseil1.dat");
    HeldReplacement replacement(QFile::encodeName(device), kRecord);
    ASSERT_TRUE(replacement.prepare(withFirstRecord(QByteArray(kRecord, 'N'))));
    ASSERT_TRUE(replacement.before());
    EXPECT_EQ(replacement.before()->size(), kRecord);
    EXPECT_EQ(replacement.content(), QByteArray(kRecord, 'N'));
    EXPECT_TRUE(replacement.unchanged());
    EXPECT_TRUE(replacement.swapIn());
}

}  // namespace
}  // namespace zelvik
