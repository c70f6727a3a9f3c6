/*
 * Checks how much the file readers take from whatever stands at a name, and that they come back at
 * once instead of waiting on a pipe or reading an endless device forever. Two tables of cases
 * drive the main tests: a fixture puts the thing in place, counting file calls are installed, the
 * reader runs under a hang guard, and error, bytes and count are compared with the row. The later
 * tests cover reading only a file's start, a name that changes hands just before the opening, and
 * a replacement held for a device. The thing must stand at its name before the calls are installed
 * and the reader runs.
 */
#include "platform/basic/file_bytes.h"

#include "platform/basic/held_replacement.h"
#include "platform/basic/record_file.h"
#include "support/file_contents.h"
#include "support/hang_guard.h"
#include "support/large_files.h"
#include "support/no_plain_file.h"
#include "support/read_bytes_count.h"
#include "support/swap_before_opening.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <utility>
#include <sys/stat.h>

namespace zelvik {
namespace {

// The count asked of devices and pipes. One plain file case passes it too, with a file of 1000
// bytes, and expects all 1000 back: the count limits streams, not plain files.
constexpr qsizetype kRecord = 714;

// What stands at the name a reader reads.
enum class Kind { PlainFile, Device, Pipe, Nothing, Folder, LinkToEndlessDevice };

// Puts it at one name in a folder of the test's own.
class FileAtName {
protected:
    // Only a device uses the device argument and only a plain file uses plainSize, so callers may
    // pass both for every kind. For Nothing the name stays free. Callers must read at the path
    // returned.
    QString make(Kind kind, const char* device, qint64 plainSize) const {
        const QString path = folder_.filePath(QStringLiteral("Einseil1.dat"));
        switch (kind) {
        case Kind::Device:
            return testing::deviceIn(folder_.path(), device, "Einseil1.dat");
        case Kind::Pipe:
            testing::makeNoPlainFile(testing::NoPlainFile::Pipe, path);
            break;
        case Kind::PlainFile:
            testing::writeBytes(path, "[Seildaten]\r\n");
            // The size is the total, the 13 bytes just written included: a case with 1000 here
            // expects 1000 bytes back.
            testing::growSparse(path, plainSize);
            break;
        case Kind::Nothing:
            break;
        case Kind::Folder:
            // ASSERT_TRUE would not compile here, as it returns without a value and this function
            // returns a path.
            EXPECT_TRUE(QDir().mkdir(path));
            break;
        case Kind::LinkToEndlessDevice:
            testing::makeNoPlainFile(testing::NoPlainFile::LinkToEndlessDevice, path);
            break;
        }
        return path;
    }

    // Every test gets a fixture of its own and so a folder of its own, which is why one fixed file
    // name is enough.
    QTemporaryDir folder_;
};

struct ReadCase {
    const char* name;
    Kind kind;
    const char* device;  // the device, or nullptr
    qint64 plainSize;    // the plain file's size
    // Without a value no count is asked, and kMostFileBytes alone bounds a stream.
    std::optional<qsizetype> streamBytes;
    int error;
    qsizetype size;       // what comes back
    qint64 mostRead;      // the most bytes the reader may take of it
};

// A stream does not tell its length, so the reader may take one byte over the limit to learn that
// it is too large. A plain file's size is known beforehand: at kMostFileBytes it is read whole,
// and with one byte more it fails with EFBIG and not a byte read.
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

class ReadPresentBytes : public FileAtName, public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPresentBytes, TakesNoMoreThanItMayAndNeverWaits) {
    const ReadCase& c = GetParam();
    const QString path = make(c.kind, c.device, c.plainSize);
    testing::ReadBytesCount count(path);
    // Declared after the counter it refers to, so that it is destroyed first.
    const ScopedFileCalls installed(count);

    PresentBytes present;
    // Opening a pipe for reading normally blocks until a writer comes, and an endless device has
    // no end to stop at. The guard is there for both.
    testing::millisecondsWithoutHang(std::string("readPresentBytes of ") + c.name,
                                     [&] { present = readPresentBytes(QFile::encodeName(path), c.streamBytes); });

    EXPECT_EQ(present.error, c.error);
    EXPECT_EQ(present.bytes.value_or(QByteArray()).size(), c.size);
    // The size above is 0 for absent and for empty bytes alike. This tells them apart: the empty
    // device gives bytes of length 0, a refused one gives none.
    EXPECT_EQ(present.bytes.has_value(), c.error == 0);
    EXPECT_LE(count.bytes, c.mostRead);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPresentBytes, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct PlainReadCase {
    const char* name;
    Kind kind;
    qint64 plainSize;  // the plain file's size
    int error;
    qsizetype size;  // what comes back
    // Only false is checked, as no opening at all; true merely permits one.
    bool opened;     // whether the reader may open it at all
    qint64 mostRead;
};

// A free name is no error: error stays 0 and there are no bytes. The link gets the same EINVAL as
// the device, so what counts is the thing it leads to.
const PlainReadCase kPlainReadCases[] = {
    {"PlainFileIsReadWhole", Kind::PlainFile, 1000, 0, 1000, true, 1000},
    {"PlainFileAtTheLimitIsReadWhole", Kind::PlainFile, kMostFileBytes, 0, kMostFileBytes, true, kMostFileBytes},
    {"LargerPlainFileIsRefusedUnread", Kind::PlainFile, kMostFileBytes + 1, EFBIG, 0, true, 0},
    {"NothingThereIsNoFile", Kind::Nothing, 0, 0, 0, false, 0},
    {"FolderIsRefusedUnopened", Kind::Folder, 0, EISDIR, 0, false, 0},
    {"PipeIsRefusedUnopened", Kind::Pipe, 0, EINVAL, 0, false, 0},
    {"EndlessDeviceIsRefusedUnopened", Kind::Device, 0, EINVAL, 0, false, 0},
    {"LinkToAnEndlessDeviceIsRefusedUnopened", Kind::LinkToEndlessDevice, 0, EINVAL, 0, false, 0},
};

class ReadPlainFile : public FileAtName, public ::testing::TestWithParam<PlainReadCase> {};

TEST_P(ReadPlainFile, ReadsAPlainFileAndRefusesAllElseUnopened) {
    const PlainReadCase& c = GetParam();
    const QString path = make(c.kind, "/dev/zero", c.plainSize);
    testing::ReadBytesCount count(path);
    const ScopedFileCalls installed(count);

    PresentBytes present;
    testing::millisecondsWithoutHang(std::string("readPlainFile of ") + c.name,
                                     [&] { present = readPlainFile(QFile::encodeName(path)); });

    EXPECT_EQ(present.error, c.error);
    EXPECT_EQ(present.bytes.value_or(QByteArray()).size(), c.size);
    // Error 0 alone does not promise bytes, since a missing file gives neither error nor bytes.
    EXPECT_EQ(present.bytes.has_value(), c.error == 0 && c.kind != Kind::Nothing);
    // The byte count could not show this: a file opened and closed unread also counts 0 bytes.
    if (!c.opened) {
        EXPECT_EQ(count.opens, 0);
    }
    EXPECT_LE(count.bytes, c.mostRead);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPlainFile, ::testing::ValuesIn(kPlainReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The record at the start of a file too large to be read whole.
TEST(ReadPlainFileStart, TakesTheFirstBytesOfAFileOfAnySize) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("open.dat"));
    testing::writeBytes(path, "geheim");
    testing::growSparse(path);
    testing::ReadBytesCount count(path);
    const ScopedFileCalls installed(count);

    const PresentBytes present = readPlainFileStart(QFile::encodeName(path), 20);

    EXPECT_EQ(present.error, 0);
    // The 6 bytes of text and 14 zero bytes from the grown part make up the 20 asked.
    EXPECT_EQ(present.bytes, QByteArray("geheim") + QByteArray(14, '\0'));
    // Exactly 20, not at most: reading ahead would fail here.
    EXPECT_EQ(count.bytes, 20);
    EXPECT_EQ(readPlainFileStart(QFile::encodeName(folder.filePath(QStringLiteral("short"))), 20).bytes, std::nullopt);
}

TEST(ReadPlainFileOpened, WhatTookThePlainFilesNameMeanwhileIsRefusedUnread) {
    const std::pair<const char*, std::function<PresentBytes(const QByteArray&)>> readers[] = {
        {"readPlainFile", [](const QByteArray& path) { return readPlainFile(path); }},
        {"readPlainFileStart", [](const QByteArray& path) { return readPlainFileStart(path, 20); }},
        {"readPlainFileUnlinked", [](const QByteArray& path) { return readPlainFileUnlinked(path, 20); }},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("firmlogo.bmp"));
    for (const testing::NoPlainFile kind : testing::kNoPlainFiles) {
        SCOPED_TRACE(testing::nameOf(kind));
        // The reader's first look still finds a plain file, and the other kind takes the name only
        // as it opens. Refusing it therefore takes a second look, at what was opened.
        testing::SwapBeforeOpening swapping(path,
                                            [kind](const QString& name) { testing::makeNoPlainFile(kind, name); });
        const ScopedFileCalls installed(swapping);
        for (const auto& [reader, read] : readers) {
            // The reader before left a pipe, device or the like at this name. Without the removal
            // the next write would go into that instead of making a plain file.
            QFile::remove(path);
            testing::writeBytes(path, "BM");
            PresentBytes present;
            const std::string what = std::string(reader) + " of " + testing::nameOf(kind) + " that took the name";
            testing::millisecondsWithoutHang(what, [&] { present = read(QFile::encodeName(path)); });
            EXPECT_EQ(present.error, EINVAL);
            EXPECT_FALSE(present.bytes.has_value());
        }
    }
}

// A device gives other bytes at every read; it is still the one the new content was made for.
TEST(HeldReplacementOfADevice, CountsAsUnchangedWhileItIsTheSameDevice) {
    QTemporaryDir folder;
    const QString device = testing::deviceIn(folder.path(), "/dev/urandom", "Einseil1.dat");
    HeldReplacement replacement(QFile::encodeName(device), kRecord);
    ASSERT_TRUE(replacement.prepare(withFirstRecord(QByteArray(kRecord, 'N'))));
    // Must hold before the next line, which dereferences the value.
    ASSERT_TRUE(replacement.before());
    EXPECT_EQ(replacement.before()->size(), kRecord);
    // The bytes before are as long as the new record, so none of them remain behind it.
    EXPECT_EQ(replacement.content(), QByteArray(kRecord, 'N'));
    EXPECT_TRUE(replacement.unchanged());
    EXPECT_TRUE(replacement.swapIn());
}

}  // namespace
}  // namespace zelvik
