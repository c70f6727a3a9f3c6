#include "platform/basic/in_place_write.h"

#include "platform/basic/file_calls.h"
#include "platform/basic/output_file.h"
#include "support/counted_file_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/large_files.h"
#include "support/no_plain_file.h"
#include "support/open_descriptors.h"
#include "support/swap_before_opening.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <tuple>
#include <unistd.h>

// The writes over a file's own bytes: the output file where a rename would
// lose what the file is (a second name, a device), and the put-back of a
// hand-over written in place, which is writeInPlace with the old bytes.
namespace zelvik {
namespace {

using testing::bytesOf;
using testing::FailingFileCalls;
using testing::writeBytes;

struct InPlaceWriter {
    const char* name;
    WriteOutcome (*write)(const QString& path, const QByteArray& content);
};

WriteOutcome writingInPlace(const QString& path, const QByteArray& content) {
    return writeInPlace(QFile::encodeName(path), content, bytesOf(path));
}

const InPlaceWriter kWriters[] = {{"write_in_place", writingInPlace}, {"output_file", replaceOutputFile}};

std::string writerName(const ::testing::TestParamInfo<InPlaceWriter>& info) { return info.param.name; }

template <class Case>
std::string writerAndCaseName(const ::testing::TestParamInfo<std::tuple<InPlaceWriter, Case>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// A file with a second name, which only an in-place write keeps one file.
class InPlaceWrite : public ::testing::Test {
protected:
    QString path(const char* name = "Ausgabe.pdf") const { return folder_.filePath(QString::fromLatin1(name)); }

    void makeTwoNamedFile(qsizetype bytes) const {
        writeBytes(path(), QByteArray(bytes, 'o'));
        ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path("second.pdf")).constData()), 0);
    }

    QTemporaryDir folder_;
};

// What the filesystem answers when asked to reserve the room.
struct ReservationCase {
    const char* name;
    int error;
    bool written;  // a filesystem that reserves nothing leaves the full disk to the write itself
};

const ReservationCase kReservations[] = {
    {"full_disk", ENOSPC, false},
    {"quota_used_up", EDQUOT, false},
    {"filesystem_without_reservations", EOPNOTSUPP, true},
};

class InPlaceWriteReservation : public InPlaceWrite,
                                public ::testing::WithParamInterface<std::tuple<InPlaceWriter, ReservationCase>> {};

// A full disk is found before a byte changes: nothing is written, and every
// name keeps the old bytes; where no room can be reserved at all, the write goes on.
TEST_P(InPlaceWriteReservation, RefusesAFullDiskBeforeAnyWriteAndWritesWhereNothingCanBeReserved) {
    const auto& [writer, reservation] = GetParam();
    makeTwoNamedFile(300);
    const QByteArray content(700, 'N');
    FailingFileCalls filesystem(FailingFileCalls::Step::Reserve, reservation.error);
    const ScopedFileCalls installed(filesystem);
    const int descriptors = testing::openDescriptors();

    const WriteOutcome outcome = writer.write(path(), content);

    EXPECT_TRUE(filesystem.failed()) << "no room was asked for";
    EXPECT_EQ(testing::openDescriptors(), descriptors);
    if (reservation.written) {
        EXPECT_TRUE(outcome) << outcome.systemError();
        EXPECT_EQ(bytesOf(path("second.pdf")), content);
        return;
    }
    EXPECT_EQ(outcome.systemError(), reservation.error);
    EXPECT_TRUE(outcome.diskFull());
    EXPECT_EQ(filesystem.writes(), 0);
    EXPECT_EQ(bytesOf(path()), QByteArray(300, 'o'));
    EXPECT_EQ(bytesOf(path("second.pdf")), QByteArray(300, 'o'));
}

INSTANTIATE_TEST_SUITE_P(Writers, InPlaceWriteReservation,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kReservations)),
                         writerAndCaseName<ReservationCase>);

class InPlaceWriteDescriptors : public InPlaceWrite, public ::testing::WithParamInterface<InPlaceWriter> {};

// The reservation and the write each open the file: both close it again.
TEST_P(InPlaceWriteDescriptors, LeavesNoDescriptorOpen) {
    makeTwoNamedFile(300);
    const int descriptors = testing::openDescriptors();

    ASSERT_TRUE(GetParam().write(path(), QByteArray(700, 'N')));

    EXPECT_EQ(testing::openDescriptors(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(Writers, InPlaceWriteDescriptors, ::testing::ValuesIn(kWriters), writerName);

// What stands at the name where the write needs no room made.
struct RoomyTarget {
    const char* name;
    int fileBytes;  // 0: a device
};

const RoomyTarget kRoomyTargets[] = {{"file_as_long", 700}, {"file_longer", 900}, {"device", 0}};

class InPlaceWriteOpening : public InPlaceWrite,
                            public ::testing::WithParamInterface<std::tuple<InPlaceWriter, RoomyTarget>> {};

// Opened only to be written: opening a device may set it going, and a file
// that holds the room needs nothing done before the write.
TEST_P(InPlaceWriteOpening, ATargetThatNeedsNoRoomIsOpenedOnce) {
    const auto& [writer, target] = GetParam();
    QString at = path();
    if (target.fileBytes > 0) makeTwoNamedFile(target.fileBytes);
    if (target.fileBytes == 0) at = testing::deviceIn(folder_.path(), "/dev/null", "Ausgabe.pdf");
    testing::CountedFileCalls counted;
    const ScopedFileCalls installed(counted);

    ASSERT_TRUE(writer.write(at, QByteArray(700, 'N')));

    EXPECT_EQ(counted.writeOpens, 1);
    EXPECT_EQ(counted.reservations, 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, InPlaceWriteOpening,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kRoomyTargets)),
                         writerAndCaseName<RoomyTarget>);

// Counts the reservations asked of the file another program swapped.
class SwappedAndCounted : public testing::SwapBeforeOpening {
public:
    using SwapBeforeOpening::SwapBeforeOpening;
    int reserve(int descriptor, off_t size) override {
        ++reservations;
        return SwapBeforeOpening::reserve(descriptor, size);
    }

    int reservations = 0;
};

// The look at the opened file stays: a device that took the name after the
// look before the opening is asked for no room.
TEST_F(InPlaceWrite, ADeviceThatTookTheNameBeforeTheOpeningIsAskedForNoRoom) {
    writeBytes(path(), QByteArray(300, 'o'));
    SwappedAndCounted swapping(path(), [](const QString& name) {
        testing::makeNoPlainFile(testing::NoPlainFile::LinkToEndlessDevice, name);
    });
    const ScopedFileCalls installed(swapping);

    EXPECT_TRUE(reserveRoom(QFile::encodeName(path()), 700));

    EXPECT_EQ(swapping.swaps, 1);
    EXPECT_EQ(swapping.reservations, 0);
}

}  // namespace
}  // namespace zelvik
