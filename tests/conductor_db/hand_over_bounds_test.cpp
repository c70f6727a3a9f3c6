// A hand-over reads of its two files no more than a hand-over needs: a device
// in the hand-over file's place gives the record's bytes and takes the
// record, and a file too large to be one of them is left as it is, with the
// box of the file concerned.

#include "hand_over_section_fixture.h"

#include "conductor_db/hand_over_layout.h"
#include "support/large_files.h"
#include "support/read_bytes_count.h"

#include <QDir>
#include <QElapsedTimer>

namespace zelvik::conductor_db::hand_over_test {
namespace {

// Runs hand-overs against a device and beside an oversized file, each as a parameterised suite on
// the HandOverSection fixture. The device suite points the program's hand-over path at a device,
// counts the bytes read from it, and expects either the section's lines or an error box. The size
// suite first completes an ordinary hand-over, then grows one of the two files and tries again
// with a changed caption. Comparing bytes and folder entries from before and after the second try
// shows that it left nothing behind.
struct DeviceCase {
    const char* name;
    const char* device;
    bool takesTheRecord;
};

class HandOverToADevice : public HandOverSection, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(HandOverToADevice, ReadsOnlyTheRecordsBytesAndAnswersAtOnce) {
    const DeviceCase& c = GetParam();
    core::ProgramState& s = core::state();
    s.Einseildatei_pfad = testing::deviceIn(dataFolder(), c.device, "Einseil1.dat");
    // The count is made for the path just set, and declared before the scope that installs it, so
    // it is destroyed after that scope ends.
    testing::ReadBytesCount count(s.Einseildatei_pfad);
    const ScopedFileCalls installed(count);
    QElapsedTimer clock;
    clock.start();

    if (c.takesTheRecord) {
        handOver(kGermanQuestion, 7);
        EXPECT_EQ(sectionLines(), expectedLines());
    } else {
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Die Übergabedatei\r\n") + s.Einseildatei_pfad +
                                      QStringLiteral("\r\nkonnte nicht geschrieben werden !"),
                                  16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
        EXPECT_TRUE(sectionLines().isEmpty());
    }

    // An exact count, for the refused device as well: /dev/full reads as endless zeros and fails
    // only on writing, so the record's bytes are read before the refusal.
    EXPECT_EQ(count.bytes, kEinseilDatensatzLength);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(QFile::exists(inDataFolder(QStringLiteral(".Einseil1.dat.handover"))));
}

INSTANTIATE_TEST_SUITE_P(Devices, HandOverToADevice,
                         ::testing::Values(DeviceCase{"Zero", "/dev/zero", true},
                                           DeviceCase{"Random", "/dev/urandom", true},
                                           DeviceCase{"Full", "/dev/full", false}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

struct TooLargeCase {
    const char* name;
    bool handOverFile;  // else the settings file
};

class HandOverBesideAFileTooLarge : public HandOverSection, public ::testing::WithParamInterface<TooLargeCase> {
protected:
    static QString handOverFileUnwritten() {
        return QStringLiteral("Die Übergabedatei\r\n") + core::state().Einseildatei_pfad +
               QStringLiteral("\r\nkonnte nicht geschrieben werden !");
    }
    // Hidden is needed to list names that start with a dot, such as the hand-over's marker;
    // sorting by name makes two listings comparable.
    QStringList filesInFolder() const {
        return QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_P(HandOverBesideAFileTooLarge, ShowsThatFilesBoxAndWritesNeither) {
    const bool handOverFile = GetParam().handOverFile;
    const QString handOverPath = core::state().Einseildatei_pfad;
    handOver(kGermanQuestion, 7);
    // Grown only after a complete hand-over, so both files exist and hold the old conductor; the
    // snapshots below include the growth.
    testing::growSparse(handOverFile ? handOverPath : iniPath());
    const QByteArray earlierFile = testing::fileBytes(handOverPath);
    const QByteArray earlierSettings = testing::fileBytes(iniPath());
    const QStringList earlierFiles = filesInFolder();
    // A different caption makes a wrongly written record or section differ from the snapshots.
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));

    {
        MessageBoxScript script;
        script.expect(
            ExpectedBox{handOverFile ? handOverFileUnwritten() : sectionUnwritten(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }

    EXPECT_EQ(testing::fileBytes(handOverPath), earlierFile);
    EXPECT_EQ(testing::fileBytes(iniPath()), earlierSettings);
    EXPECT_EQ(filesInFolder(), earlierFiles);
}

INSTANTIATE_TEST_SUITE_P(Files, HandOverBesideAFileTooLarge,
                         ::testing::Values(TooLargeCase{"HandOverFile", true}, TooLargeCase{"SettingsFile", false}),
                         [](const ::testing::TestParamInfo<TooLargeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
