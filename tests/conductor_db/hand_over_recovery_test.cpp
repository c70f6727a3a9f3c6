// A hand-over cut off between its two files is finished at the next start:
// both copies then name the conductor handed over, unless another program
// wrote either meanwhile, whose write then stays.

#include "hand_over_naming.h"
#include "hand_over_other_process.h"
#include "hand_over_section_fixture.h"
#include "hand_over_support.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_recovery.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/file_version.h"
#include "platform/profile/profile_file.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/renames_and_syncs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zelvik::conductor_db::hand_over_test {
namespace {

enum class Holds { Old, New, Other };

ino_t inodeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_ino;
}

struct RecoveryCase {
    const char* name;
    Holds file;
    Holds settings;
    const char* fileAfter;
    const char* settingsAfter;
};

class HandOverRecovery : public HandOverSection {
protected:
    void SetUp() override {
        HandOverSection::SetUp();
        writeCopies(QStringLiteral("Alt"), QStringLiteral("Alt"));
    }

    QString markerPath() const { return inDataFolder(QStringLiteral(".Einseil1.dat.handover")); }

    // Both files, as a whole hand-over leaves them: the record
    // with bytes of another record behind it, the section among other keys.
    void writeCopies(const QString& fileName, const QString& sectionName) const {
        testing::writeBytes(core::state().Einseildatei_pfad, recordNaming(fileName) + "zweiter Datensatz");
        const PreparedCopies prepared = HandOverCopies::prepareRecord(
            core::state().Einseildatei_pfad, iniPath(), testing::fileBytes(core::state().Einseildatei_pfad).left(714));
        ASSERT_TRUE(prepared.copies);
        ASSERT_EQ(prepared.copies->finish(valuesNaming(sectionName)).failed, CopiesFailure::None);
    }

    // The marker of a hand-over from "Alt" to "Neu", as the hand-over leaves it
    // before its first rename; as an earlier version wrote it, without the
    // hand-over file's version.
    HandOverMarker handOverMarker() const {
        HandOverMarker marker{core::state().Einseildatei_pfad,
                              iniPath(),
                              recordNaming(QStringLiteral("Alt")),
                              recordNaming(QStringLiteral("Neu")),
                              {},
                              valuesNaming(QStringLiteral("Neu"))};
        for (const QString& value : valuesNaming(QStringLiteral("Alt"))) marker.oldValues.append(value);
        return marker;
    }
    void markHandOver() const { ASSERT_TRUE(writeHandOverMarker(markerPath(), handOverMarker())); }

    // A start of the program: silent, whatever it finds.
    std::optional<UnfinishedHandOver> start() const {
        MessageBoxScript silent;
        return finishInterruptedHandOver(iniPath());
    }

    // The box that says the copies differ, German.
    QString copiesApart() const {
        return QStringLiteral("Die Übergabedatei\r\n") + core::state().Einseildatei_pfad +
               QStringLiteral("\r\nund die Einstellungsdatei\r\n") + iniPath() +
               QStringLiteral("\r\nbeschreiben nun verschiedene Seile !");
    }

    // A hand-over from what the files hold to "Neu", in a process killed as
    // it puts the new record in place (at its rename, or in a write over the
    // file's bytes).
    void killHandOverToNeu() const {
        testing::KilledAtTheTarget killed(core::state().Einseildatei_pfad);
        killHandOverToNeu(killed);
    }

    // The same, killed where the file calls end the process.
    void killHandOverToNeu(FileCalls& killing) const {
        const QString handOverFile = core::state().Einseildatei_pfad;
        const QString settings = iniPath();
        EXPECT_EQ(testing::exitOfChild([&handOverFile, &settings, &killing] {
                      const ScopedFileCalls installed(killing);
                      const PreparedCopies prepared =
                          HandOverCopies::prepareRecord(handOverFile, settings, recordNaming(QStringLiteral("Neu")));
                      if (!prepared.copies) ::_exit(20);
                      prepared.copies->finish(valuesNaming(QStringLiteral("Neu")));
                      ::_exit(21);
                  }),
                  0);
    }

    void reportOnce(const UnfinishedHandOver& unfinished) const {
        MessageBoxScript script;
        script.expect(ExpectedBox{copiesApart(), 16, QStringLiteral("Seil übergeben"), 1});
        reportUnfinishedHandOver(unfinished);
    }

    static QString nameOf(Holds holds) {
        switch (holds) {
        case Holds::Old: return QStringLiteral("Alt");
        case Holds::New: return QStringLiteral("Neu");
        case Holds::Other: return QStringLiteral("Fremd");
        }
        return {};
    }

    static QString fileName() {
        return QString::fromLatin1(testing::fileBytes(core::state().Einseildatei_pfad).left(50).trimmed());
    }
};

class HandOverRecoveryCases : public HandOverRecovery, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(HandOverRecoveryCases, MakesBothNewOrLeavesAnotherProgramsWrite) {
    const RecoveryCase& c = GetParam();
    writeCopies(nameOf(c.file), nameOf(c.settings));
    markHandOver();
    {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_EQ(fileName(), QString::fromLatin1(c.fileAfter));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QString::fromLatin1(c.settingsAfter));
    EXPECT_TRUE(testing::fileBytes(core::state().Einseildatei_pfad).endsWith("zweiter Datensatz"))
        << "the record is written into the file's present bytes";
    EXPECT_FALSE(QFile::exists(markerPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverRecoveryCases,
    ::testing::Values(RecoveryCase{"KilledBeforeTheFirstRename", Holds::Old, Holds::Old, "Neu", "Neu"},
                      RecoveryCase{"KilledBetweenTheRenames", Holds::New, Holds::Old, "Neu", "Neu"},
                      RecoveryCase{"KilledAfterBothRenames", Holds::New, Holds::New, "Neu", "Neu"},
                      RecoveryCase{"SectionOnlyNew", Holds::Old, Holds::New, "Neu", "Neu"},
                      RecoveryCase{"AnotherProgramWroteTheFile", Holds::Other, Holds::Old, "Fremd", "Alt"},
                      RecoveryCase{"AnotherProgramWroteTheFileAfterTheRename", Holds::Other, Holds::New, "Fremd",
                                   "Neu"},
                      RecoveryCase{"AnotherProgramWroteTheSection", Holds::New, Holds::Other, "Neu", "Fremd"}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

// The start itself shows nothing: the box comes once the user's language is
// known, and no lock is held while it stands. Then the marker goes, and with
// it the box: the next hand-over writes both anew.
TEST_F(HandOverRecovery, AFailedWriteIsReportedOnceAndTheMarkerGoes) {
    writeCopies(QStringLiteral("Neu"), QStringLiteral("Alt"));
    markHandOver();
    std::optional<UnfinishedHandOver> unfinished;
    {
        testing::FailingFileCalls device(testing::FailingFileCalls::Step::Rename, EIO);
        const ScopedFileCalls installed(device);
        unfinished = start();
    }
    ASSERT_TRUE(unfinished);
    EXPECT_TRUE(QFile::exists(markerPath())) << "the marker carries the report until it is shown";
    reportOnce(*unfinished);
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_FALSE(start());
    EXPECT_EQ(fileName(), QStringLiteral("Neu"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
}

// A settings file of two names is written in place, into room reserved for
// the new section first: where the disk has none, the start writes neither
// file, and says so.
TEST_F(HandOverRecovery, AFullDiskAtTheSectionsRoomWritesNeitherFile) {
    const QString longer = QStringLiteral("Neu, mit einem laengeren Namen");
    HandOverMarker marker = handOverMarker();
    marker.newRecord = recordNaming(longer);
    marker.newValues = valuesNaming(longer);
    ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
    ASSERT_EQ(::link(QFile::encodeName(iniPath()).constData(), QFile::encodeName(iniPath() + "-Kopie").constData()), 0);
    const QByteArray file = testing::fileBytes(core::state().Einseildatei_pfad);
    const QByteArray settings = testing::fileBytes(iniPath());
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::Reserve, ENOSPC);
    device.onlyFor(iniPath());
    std::optional<UnfinishedHandOver> unfinished;
    {
        const ScopedFileCalls installed(device);
        unfinished = start();
    }
    EXPECT_TRUE(device.failed());
    ASSERT_TRUE(unfinished);
    reportOnce(*unfinished);
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), file);
    EXPECT_EQ(testing::fileBytes(iniPath()), settings);
}

// As in the hand-over itself, each rename is on the device before the next:
// else the section could last new over an old record.
TEST_F(HandOverRecovery, EachRenameIsOnTheDeviceBeforeTheNext) {
    markHandOver();
    const QString handOverFile = core::state().Einseildatei_pfad;
    testing::RenamesAndSyncs device;
    {
        const ScopedFileCalls installed(device);
        EXPECT_FALSE(start());
    }
    const std::vector<QByteArray> expected = {testing::renameOnto(handOverFile), testing::syncOfFolderOf(handOverFile),
                                              testing::renameOnto(iniPath()), testing::syncOfFolderOf(iniPath())};
    EXPECT_EQ(device.events, expected);
    EXPECT_EQ(fileName(), QStringLiteral("Neu"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Neu"));
}

// The record's rename may not last: it goes back, the section is not renamed,
// and the copies are reported as possibly apart.
TEST_F(HandOverRecovery, AFailedSyncAfterTheFirstRenameTakesItBackAndRenamesNothingElse) {
    markHandOver();
    testing::RenamesAndSyncs device(core::state().Einseildatei_pfad);
    std::optional<UnfinishedHandOver> unfinished;
    {
        const ScopedFileCalls installed(device);
        unfinished = start();
    }
    EXPECT_TRUE(device.failed);
    EXPECT_EQ(std::count(device.events.begin(), device.events.end(), testing::renameOnto(iniPath())), 0);
    EXPECT_EQ(fileName(), QStringLiteral("Alt"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
    ASSERT_TRUE(unfinished);
    reportOnce(*unfinished);
}

// The hand-over was killed before its renames, and another program then gave
// the section a third conductor: the old record stays beside it, neither
// file is written, and nothing is reported.
TEST_F(HandOverRecovery, ASectionAnotherProgramWroteKeepsTheUntouchedFileAsItIs) {
    const QString handOverFile = core::state().Einseildatei_pfad;
    HandOverMarker marker = handOverMarker();
    marker.handOverFileBefore = currentFileVersion(QFile::encodeName(handOverFile));
    ASSERT_TRUE(marker.handOverFileBefore);
    ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
    ASSERT_TRUE(profile::writeProfileStrings(iniPath(), seildatenEntries(valuesNaming(QStringLiteral("Fremd")))));
    const QByteArray file = testing::fileBytes(handOverFile);
    const QByteArray settings = testing::fileBytes(iniPath());
    const ino_t inode = inodeOf(handOverFile);

    EXPECT_FALSE(start());

    EXPECT_EQ(testing::fileBytes(handOverFile), file);
    EXPECT_EQ(inodeOf(handOverFile), inode) << "the hand-over file is not replaced";
    EXPECT_EQ(testing::fileBytes(iniPath()), settings);
    EXPECT_FALSE(QFile::exists(markerPath()));
}

TEST_F(HandOverRecovery, AStartWithoutMarkerWritesNothing) {
    const QByteArray file = testing::fileBytes(core::state().Einseildatei_pfad);
    const QByteArray settings = testing::fileBytes(iniPath());
    {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), file);
    EXPECT_EQ(testing::fileBytes(iniPath()), settings);
}

// A program that ignores the locks appends a section to the settings file as
// often as given, each time a new copy of it has been made beside it.
class SectionAppendedMeanwhile : public FileCalls {
public:
    SectionAppendedMeanwhile(QString settingsFile, int times) : settingsFile_(std::move(settingsFile)), times_(times) {}

    int createNew(const QByteArray& path, mode_t mode) override {
        const int descriptor = FileCalls::createNew(path, mode);
        if (descriptor >= 0 && path.startsWith(QFile::encodeName(settingsFile_) + '.') && appended_ < times_) {
            ++appended_;
            testing::writeBytes(settingsFile_, testing::fileBytes(settingsFile_) +
                                                   "[Berechnung" + QByteArray::number(appended_) + "]\r\nSchluessel=Wert\r\n");
        }
        return descriptor;
    }

private:
    QString settingsFile_;
    int times_;
    int appended_ = 0;
};

// Between the start's look at the files and its renames, another program's
// write is judged again and stays; one that keeps coming leaves the copies
// as they are, to be reported.
TEST_F(HandOverRecovery, AWriteBetweenItsReadAndItsRenameStays) {
    for (const int times : {1, 100}) {
        writeCopies(QStringLiteral("Neu"), QStringLiteral("Alt"));
        markHandOver();
        SectionAppendedMeanwhile other(iniPath(), times);
        std::optional<UnfinishedHandOver> unfinished;
        {
            const ScopedFileCalls installed(other);
            unfinished = start();
        }
        EXPECT_EQ(readIni("Berechnung1", "Schluessel"), QStringLiteral("Wert")) << times;
        EXPECT_EQ(unfinished.has_value(), times > 1) << times;
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), times > 1 ? QStringLiteral("Alt") : QStringLiteral("Neu"))
            << times;
        if (unfinished) reportOnce(*unfinished);
        EXPECT_FALSE(QFile::exists(markerPath())) << times;
    }
}

// A hand-over that ends normally leaves no marker behind.
TEST_F(HandOverRecovery, AWholeHandOverLeavesNoMarker) {
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(fileName(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
}


// Markers that this program's hand-over never writes, each planted over a
// hand-over that would otherwise be finished: none is acted on, each goes.
struct MarkerCase {
    const char* name;
    void (*spoil)(HandOverMarker& marker);
    void (*plant)(const QString& wholeMarker);  // changes the marker's file, once written
};

// A copy of a file of the marker's folder, under another name.
void copyBeside(const QString& markerPath, const char* name, const char* copy) {
    const QDir folder = QFileInfo(markerPath).dir();
    ASSERT_TRUE(QFile::copy(folder.filePath(QString::fromLatin1(name)), folder.filePath(QString::fromLatin1(copy))));
}

// The section of the marker's folder as the hand-over to "Neu" writes it, the
// record left as it was: a whole marker would make the record new.
void writeNewSectionBeside(const QString& markerPath) {
    const QString settings = QFileInfo(markerPath).dir().filePath(QStringLiteral("flb_8261.ini"));
    ASSERT_TRUE(profile::writeProfileStrings(settings, seildatenEntries(valuesNaming(QStringLiteral("Neu")))));
}

class MarkersNotActedOn : public HandOverRecovery, public ::testing::WithParamInterface<MarkerCase> {
protected:
    // Every entry of the data folder but the marker, with its bytes.
    QMap<QString, QByteArray> dataFolderContent() const {
        QMap<QString, QByteArray> content = testing::folderEntriesWithBytes(dataFolder());
        content.remove(QStringLiteral(".Einseil1.dat.handover"));
        return content;
    }
};

TEST_P(MarkersNotActedOn, LeaveBothFilesAndGoWithoutABox) {
    HandOverMarker marker = handOverMarker();
    if (GetParam().spoil) GetParam().spoil(marker);
    ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
    if (GetParam().plant) GetParam().plant(markerPath());
    const QMap<QString, QByteArray> content = dataFolderContent();

    EXPECT_FALSE(start());

    EXPECT_EQ(dataFolderContent(), content) << "nothing in the data folder is written";
    struct stat status {};
    EXPECT_NE(::lstat(QFile::encodeName(markerPath()).constData(), &status), 0) << "the marker goes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkersNotActedOn,
    ::testing::Values(
        MarkerCase{"NamingAnotherHandOverFile",
                   [](HandOverMarker& m) { m.handOverFile = QFileInfo(m.handOverFile).dir().filePath("Anderes.dat"); },
                   [](const QString& path) { copyBeside(path, "Einseil1.dat", "Anderes.dat"); }},
        MarkerCase{"NamingAnotherSettingsFile",
                   [](HandOverMarker& m) { m.settingsFile = QFileInfo(m.settingsFile).dir().filePath("anderes.ini"); },
                   [](const QString& path) { copyBeside(path, "flb_8261.ini", "anderes.ini"); }},
        MarkerCase{"WithANewValueOfTwoLines", [](HandOverMarker& m) { m.newValues[0] = "Neu\r\nVollbildmodus=2"; },
                   nullptr},
        MarkerCase{"WithANewValueOutsideWindows1252", [](HandOverMarker& m) { m.newValues[0] = "Neu \u2713"; },
                   nullptr},
        MarkerCase{"With33NewValues", [](HandOverMarker& m) { m.newValues.removeLast(); }, nullptr},
        MarkerCase{"With33OldValues", [](HandOverMarker& m) { m.oldValues.removeLast(); }, writeNewSectionBeside},
        MarkerCase{"WithAShortNewRecord", [](HandOverMarker& m) { m.newRecord.chop(1); }, nullptr},
        MarkerCase{"WithALongNewRecord", [](HandOverMarker& m) { m.newRecord.append('\0'); }, nullptr},
        MarkerCase{"LargerThan64KiB", nullptr,
                   [](const QString& path) {
                       QFile marker(path);
                       ASSERT_TRUE(marker.open(QIODevice::Append));
                       marker.write(QByteArray(64 * 1024, ' '));
                   }},
        MarkerCase{"AsALinkToAMarker", nullptr,
                   [](const QString& path) {
                       const QByteArray name = QFile::encodeName(path);
                       ASSERT_EQ(::rename(name.constData(), (name + ".ziel").constData()), 0);
                       ASSERT_EQ(::symlink((name + ".ziel").constData(), name.constData()), 0);
                   }}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// A data folder copied from elsewhere may bring a marker that names the files
// of another place, a script say: nothing there is written or locked.
TEST_F(HandOverRecovery, AMarkerNamingAnotherFoldersFilesWritesNothingThere) {
    const QString other = QDir(system.dataFolder).filePath(QStringLiteral("Anderswo"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString script = other + QStringLiteral("/flb_8261.ini");
    testing::writeBytes(script, "#!/bin/sh\necho Seildaten\n");
    HandOverMarker marker = handOverMarker();
    marker.handOverFile = other + QStringLiteral("/Einseil1.dat");
    marker.settingsFile = script;
    marker.oldRecord = std::nullopt;
    marker.oldValues = QList<std::optional<QString>>(marker.newValues.size(), std::nullopt);
    ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
    const QByteArray file = testing::fileBytes(core::state().Einseildatei_pfad);

    EXPECT_FALSE(start());

    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(other).entryList(all), QStringList{QStringLiteral("flb_8261.ini")});
    EXPECT_EQ(testing::fileBytes(script), "#!/bin/sh\necho Seildaten\n");
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), file);
    EXPECT_FALSE(QFile::exists(markerPath()));
}

// Read as a marker, a device would keep the start reading for ever.
TEST_F(HandOverRecovery, AMarkerThatIsALinkToAnEndlessDeviceGoesAtOnce) {
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(markerPath()).constData()), 0);
    const QString settings = iniPath();
    EXPECT_EQ(testing::exitOfChild([&settings] { ::_exit(finishInterruptedHandOver(settings) ? 3 : 0); },
                                   std::chrono::milliseconds(5000)),
              0);
    struct stat status {};
    EXPECT_NE(::lstat(QFile::encodeName(markerPath()).constData(), &status), 0);
}

// A hand-over from "Alt" to "Neu" killed when it renames the new record into
// place, and then another program that follows the README writes the earlier
// bytes into the hand-over file again, or nothing.
struct OtherWriteCase {
    const char* name;
    std::optional<testing::OtherWrite> write;
    const char* fileAfter;
    const char* settingsAfter;
};

class HandOverKilledAtItsRename : public HandOverRecovery, public ::testing::WithParamInterface<OtherWriteCase> {};

TEST_P(HandOverKilledAtItsRename, KeepsAnotherProgramsWriteOfTheEarlierRecord) {
    const QString handOverFile = core::state().Einseildatei_pfad;
    killHandOverToNeu();
    ASSERT_TRUE(QFile::exists(markerPath()));
    const QByteArray earlier = testing::fileBytes(handOverFile);
    ASSERT_TRUE(earlier.startsWith(recordNaming(QStringLiteral("Alt"))));
    if (GetParam().write) testing::writeAsAnotherProgram(handOverFile, earlier, *GetParam().write);

    EXPECT_FALSE(start());

    EXPECT_EQ(fileName(), QString::fromLatin1(GetParam().fileAfter));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QString::fromLatin1(GetParam().settingsAfter));
    EXPECT_FALSE(QFile::exists(markerPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverKilledAtItsRename,
    ::testing::Values(OtherWriteCase{"AloneIsFinished", std::nullopt, "Neu", "Neu"},
                      OtherWriteCase{"AWriteInPlace", testing::OtherWrite::InPlace, "Alt", "Alt"},
                      OtherWriteCase{"AWriteByARename", testing::OtherWrite::ByRename, "Alt", "Alt"}),
    [](const ::testing::TestParamInfo<OtherWriteCase>& info) { return std::string(info.param.name); });

// A file of several names is written over its own bytes, which changes it as
// another program's write would: a hand-over killed part-way through that
// write leaves a record that is neither, and the copies apart.
TEST_F(HandOverRecovery, AWriteInPlaceCutOffPartWayIsReportedOnce) {
    const QString handOverFile = core::state().Einseildatei_pfad;
    ASSERT_EQ(::link(QFile::encodeName(handOverFile).constData(),
                     QFile::encodeName(inDataFolder(QStringLiteral("Einseil1-Kopie.dat"))).constData()),
              0);
    killHandOverToNeu();
    ASSERT_EQ(fileName(), QStringLiteral("Net")) << "killed after two bytes of the new record";

    const std::optional<UnfinishedHandOver> unfinished = start();
    ASSERT_TRUE(unfinished);
    reportOnce(*unfinished);

    EXPECT_FALSE(start());
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(fileName(), QStringLiteral("Net"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
}

// A file of several names, shorter than a record: the write over its bytes
// first reserves room for the record, which changes the file's times on some
// filesystems. A hand-over killed on either side of its marker, right after
// that reservation or right before the write's first byte, is this program's
// own and is finished, or has nothing left to finish.
using Moment = testing::KilledAroundTheReservation::Moment;

struct ReservationKill {
    const char* name;
    Moment moment;
    const char* after;  // what both files name after the next start
};

class HandOverKilledAroundItsReservation : public HandOverRecovery,
                                           public ::testing::WithParamInterface<ReservationKill> {};

TEST_P(HandOverKilledAroundItsReservation, IsFinishedWithoutABox) {
    const QString handOverFile = core::state().Einseildatei_pfad;
    const QByteArray shortRecord = recordNaming(QStringLiteral("Alt")).left(300);
    testing::writeBytes(handOverFile, shortRecord);
    ASSERT_EQ(::link(QFile::encodeName(handOverFile).constData(),
                     QFile::encodeName(inDataFolder(QStringLiteral("Einseil1-Kopie.dat"))).constData()),
              0);
    testing::KilledAroundTheReservation killing(handOverFile, GetParam().moment);
    killHandOverToNeu(killing);
    ASSERT_EQ(testing::fileBytes(handOverFile), shortRecord) << "killed before a byte of the record was written";

    EXPECT_FALSE(start()) << "the program's own reservation is taken for another program's write";

    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(fileName(), QString::fromLatin1(GetParam().after));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QString::fromLatin1(GetParam().after));
    EXPECT_EQ(testing::fileBytes(inDataFolder(QStringLiteral("Einseil1-Kopie.dat"))),
              testing::fileBytes(handOverFile));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverKilledAroundItsReservation,
                         ::testing::Values(
                             ReservationKill{"RightAfterTheReservation", Moment::AfterTheReservation, "Alt"},
                             ReservationKill{"RightBeforeTheFirstByte", Moment::BeforeTheFirstByte, "Neu"}),
                         [](const ::testing::TestParamInfo<ReservationKill>& info) {
                             return std::string(info.param.name);
                         });

// A hand-over written over the bytes of a file of two names, shorter than a
// record, cut off right after its marker is in place: the file holds the old
// record still, with room for the new one reserved by the hand-over.
class HandOverCutAfterItsMarker : public HandOverRecovery {
protected:
    static QByteArray shortRecord() { return recordNaming(QStringLiteral("Alt")).left(300); }
    QString secondName() const { return inDataFolder(QStringLiteral("Einseil1-Kopie.dat")); }

    // As often as a test needs it: the old copies are written anew first.
    void cutOffAfterTheMarker() const {
        const QString handOverFile = core::state().Einseildatei_pfad;
        QFile::remove(markerPath());
        testing::writeBytes(handOverFile, shortRecord());
        ASSERT_TRUE(profile::writeProfileStrings(iniPath(), seildatenEntries(valuesNaming(QStringLiteral("Alt")))));
        if (!QFile::exists(secondName())) {
            ASSERT_EQ(::link(QFile::encodeName(handOverFile).constData(), QFile::encodeName(secondName()).constData()),
                      0);
        }
        testing::KilledAroundTheReservation killing(handOverFile, Moment::BeforeTheFirstByte);
        killHandOverToNeu(killing);
        ASSERT_TRUE(QFile::exists(markerPath()));
        ASSERT_EQ(testing::fileBytes(handOverFile), shortRecord());
    }

    // A start in a child process with these file calls: its exit, 1 where it ran to its end.
    int startWith(FileCalls& calls) const {
        const QString settings = iniPath();
        return testing::exitOfChild([&calls, &settings] {
            const ScopedFileCalls installed(calls);
            finishInterruptedHandOver(settings);
            ::_exit(1);
        });
    }

    void expectFinishedWithoutABox() const {
        EXPECT_FALSE(start()) << "the box says that the copies differ";
        EXPECT_FALSE(QFile::exists(markerPath()));
        EXPECT_EQ(fileName(), QStringLiteral("Neu"));
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Neu"));
    }
};

// The start that finishes it writes over the file's bytes too, and makes no
// reservation that would take its own write for another program's: cut off
// after any of its file calls, it is finished by the next start.
TEST_F(HandOverCutAfterItsMarker, AFinishingStartCutAfterAnyFileCallIsFinishedByTheNext) {
    bool ranToItsEnd = false;
    for (int cut = 1; !ranToItsEnd; ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_LT(cut, 1000) << "the finishing start never ends";
        cutOffAfterTheMarker();
        testing::KilledAfterCall killing(cut);
        const int exit = startWith(killing);
        ASSERT_GE(exit, 0);
        ranToItsEnd = exit == 1;
        expectFinishedWithoutABox();
        EXPECT_EQ(testing::fileBytes(secondName()), testing::fileBytes(core::state().Einseildatei_pfad));
    }
}

// What another program, or the user, does meanwhile: the file's version moves.
struct ChangeMeanwhile {
    const char* name;
    void (*change)(const QString& handOverFile, const QString& secondName, const QString& settingsFile);
    bool apart;  // the copies name two conductors: the box comes
};

// Done again until the file's change time has moved: in a later tick of the filesystem's clock.
void inALaterTick(const QString& path, const std::function<void()>& change) {
    const QByteArray file = QFile::encodeName(path);
    const timespec before = testing::changeTimeOf(file);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        change();
    } while (testing::sameTime(testing::changeTimeOf(file), before));
}

void setTheModeItHas(const QString& handOverFile, const QString&, const QString&) {
    const QByteArray file = QFile::encodeName(handOverFile);
    struct stat status {};
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    inALaterTick(handOverFile, [&] { ::chmod(file.constData(), status.st_mode & 07777); });
}

// A backup of both names restored: new files, with the bytes, times and link kept.
void restoreFromACopy(const QString& handOverFile, const QString& secondName, const QString&) {
    const QTemporaryDir away;
    const QStringList copied{QStringLiteral("-a"), handOverFile, secondName, away.path()};
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), copied), 0);
    ASSERT_TRUE(QFile::remove(handOverFile) && QFile::remove(secondName));
    const QDir copies(away.path());
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                {QStringLiteral("-a"), copies.filePath(QFileInfo(handOverFile).fileName()),
                                 copies.filePath(QFileInfo(secondName).fileName()), QFileInfo(handOverFile).path()}),
              0);
}

void makeTheSecondNameAgain(const QString& handOverFile, const QString& secondName, const QString&) {
    inALaterTick(handOverFile, [&] {
        QFile::remove(secondName);
        ::link(QFile::encodeName(handOverFile).constData(), QFile::encodeName(secondName).constData());
    });
}

void writeTheSameRecordAgain(const QString& handOverFile, const QString&, const QString&) {
    testing::writeAsAnotherProgram(handOverFile, testing::fileBytes(handOverFile), testing::OtherWrite::InPlace);
}

void writeTheSameRecordBesideTheNewSection(const QString& handOverFile, const QString&, const QString& settings) {
    writeTheSameRecordAgain(handOverFile, {}, {});
    ASSERT_TRUE(profile::writeProfileStrings(settings, seildatenEntries(valuesNaming(QStringLiteral("Neu")))));
}

void setTheModeBesideAnotherProgramsSection(const QString& handOverFile, const QString&, const QString& settings) {
    setTheModeItHas(handOverFile, {}, {});
    ASSERT_TRUE(profile::writeProfileStrings(settings, seildatenEntries(valuesNaming(QStringLiteral("Fremd")))));
}

class HandOverChangedMeanwhile : public HandOverCutAfterItsMarker,
                                 public ::testing::WithParamInterface<ChangeMeanwhile> {};

// Another program's write stays, and the hand-over is not finished over it;
// the box says that the copies differ only where they do.
TEST_P(HandOverChangedMeanwhile, IsLeftAsItIsAndCalledApartOnlyWhereTheCopiesNameTwoConductors) {
    const QString handOverFile = core::state().Einseildatei_pfad;
    cutOffAfterTheMarker();
    GetParam().change(handOverFile, secondName(), iniPath());
    const QByteArray file = testing::fileBytes(handOverFile);
    const QByteArray settings = testing::fileBytes(iniPath());
    const ino_t inode = inodeOf(handOverFile);

    const std::optional<UnfinishedHandOver> unfinished = start();

    EXPECT_EQ(unfinished.has_value(), GetParam().apart);
    if (unfinished) reportOnce(*unfinished);
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(testing::fileBytes(handOverFile), file);
    EXPECT_EQ(testing::fileBytes(secondName()), file);
    EXPECT_EQ(inodeOf(handOverFile), inode) << "the hand-over file is not replaced";
    EXPECT_EQ(testing::fileBytes(iniPath()), settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverChangedMeanwhile,
    ::testing::Values(ChangeMeanwhile{"TheModeSetToTheOneItHas", setTheModeItHas, false},
                      ChangeMeanwhile{"RestoredFromACopy", restoreFromACopy, false},
                      ChangeMeanwhile{"TheSecondNameMadeAgain", makeTheSecondNameAgain, false},
                      ChangeMeanwhile{"TheSameRecordWrittenAgain", writeTheSameRecordAgain, false},
                      ChangeMeanwhile{"TheSameRecordBesideTheNewSection", writeTheSameRecordBesideTheNewSection, true},
                      ChangeMeanwhile{"TheModeSetBesideAnotherProgramsSection", setTheModeBesideAnotherProgramsSection,
                                      true}),
    [](const ::testing::TestParamInfo<ChangeMeanwhile>& info) { return std::string(info.param.name); });

// The start that finishes a hand-over by a rename may have to write over the
// file's bytes: the folder takes no new file beside the hand-over file from
// this user any more. Reservations move the file's times, as on ext4.
template <typename Base>
class BesideNoNewFile : public Base {
public:
    template <typename... BaseArguments>
    explicit BesideNoNewFile(const QString& handOverFile, BaseArguments... arguments)
        : Base(arguments...), handOverFile_(QFile::encodeName(handOverFile)) {}

    int createNew(const QByteArray& path, mode_t mode) override {
        if (!path.startsWith(handOverFile_ + '.')) return Base::createNew(path, mode);
        errno = EACCES;
        return -1;
    }
    int reserve(int descriptor, off_t size) override {
        return testing::reservedMovingTheTimes(descriptor,
                                               [this, descriptor, size] { return Base::reserve(descriptor, size); });
    }

private:
    QByteArray handOverFile_;
};

using StartCalls = std::unique_ptr<FileCalls> (*)(const QString& handOverFile, const QString& settingsFile);

std::unique_ptr<FileCalls> killedBeforeTheFirstByte(const QString& handOverFile, const QString&) {
    return std::make_unique<BesideNoNewFile<testing::KilledAroundTheReservation>>(handOverFile, handOverFile,
                                                                                  Moment::BeforeTheFirstByte);
}

std::unique_ptr<FileCalls> killedAfterTwoBytes(const QString& handOverFile, const QString&) {
    return std::make_unique<BesideNoNewFile<testing::KilledAtTheTarget>>(handOverFile, handOverFile);
}

// The file calls fail at the step, in the file given.
template <testing::FailingFileCalls::Step step>
std::unique_ptr<FileCalls> failingIn(const QString& handOverFile, const QString& failing) {
    auto calls = std::make_unique<BesideNoNewFile<testing::FailingFileCalls>>(handOverFile, step, EIO);
    calls->onlyFor(failing);
    return calls;
}

std::unique_ptr<FileCalls> sectionUnprepared(const QString& handOverFile, const QString& settingsFile) {
    return failingIn<testing::FailingFileCalls::Step::Create>(handOverFile, settingsFile);
}

std::unique_ptr<FileCalls> recordUnwritten(const QString& handOverFile, const QString&) {
    return failingIn<testing::FailingFileCalls::Step::FirstWrite>(handOverFile, handOverFile);
}

class HandOverRenamedThenWrittenInPlace : public HandOverCutAfterItsMarker {
protected:
    // A hand-over by a rename into the file (shorter than a record, or a whole
    // one), cut off at its rename.
    void cutOffAtTheRename(const QByteArray& record = shortRecord()) const {
        testing::writeBytes(core::state().Einseildatei_pfad, record);
        killHandOverToNeu();
        ASSERT_TRUE(QFile::exists(markerPath()));
    }
};

struct CutAtTheStart {
    const char* name;
    StartCalls calls;
    bool wholeRecord;  // the file needs no room: the start's write alone marks it as written in place
    bool finished;     // else the copies are apart, and the box says so
};

class HandOverWrittenInPlaceOnlyAtTheStart : public HandOverRenamedThenWrittenInPlace,
                                             public ::testing::WithParamInterface<CutAtTheStart> {};

// The start that finishes it writes over the file's bytes, into room it
// reserves, and is cut off too. The marker it brought up to date first tells
// the start after it its own reservation, and a record its write cut off,
// from another program's write.
TEST_P(HandOverWrittenInPlaceOnlyAtTheStart, IsFinishedOrSaidToBeApartByTheNextStart) {
    cutOffAtTheRename(GetParam().wholeRecord ? recordNaming(QStringLiteral("Alt")) : shortRecord());
    const std::unique_ptr<FileCalls> killing = GetParam().calls(core::state().Einseildatei_pfad, iniPath());
    ASSERT_EQ(startWith(*killing), 0);

    if (GetParam().finished) {
        expectFinishedWithoutABox();
        return;
    }
    const std::optional<UnfinishedHandOver> unfinished = start();
    ASSERT_TRUE(unfinished) << "a cut-off record is left beside the old section without a word";
    reportOnce(*unfinished);
    EXPECT_EQ(fileName(), QStringLiteral("Net"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverWrittenInPlaceOnlyAtTheStart,
                         ::testing::Values(CutAtTheStart{"CutRightBeforeItsFirstByte", killedBeforeTheFirstByte, false,
                                                         true},
                                           CutAtTheStart{"CutAfterTwoBytes", killedAfterTwoBytes, false, false},
                                           CutAtTheStart{"AWholeRecordCutAfterTwoBytes", killedAfterTwoBytes, true,
                                                         false}),
                         [](const ::testing::TestParamInfo<CutAtTheStart>& info) {
                             return std::string(info.param.name);
                         });

struct FailureAtTheStart {
    const char* name;
    StartCalls calls;
    bool timesKept;  // the hand-over file's: the failure comes before its room is reserved
};

class HandOverUnfinishedInPlaceAtTheStart : public HandOverRenamedThenWrittenInPlace,
                                            public ::testing::WithParamInterface<FailureAtTheStart> {};

// The start that finishes it would write over the file's bytes, and a step
// fails: both files keep what they held, the box comes once, and with it goes
// the marker, also where the start brought it up to date. Room is reserved
// only once both files are ready: where the section is not, the hand-over
// file's times stay.
TEST_P(HandOverUnfinishedInPlaceAtTheStart, IsReportedOnceAndLeavesBothFiles) {
    cutOffAtTheRename();
    const QString handOverFile = core::state().Einseildatei_pfad;
    const std::optional<FileVersion> version = currentFileVersion(QFile::encodeName(handOverFile));
    const std::unique_ptr<FileCalls> failing = GetParam().calls(handOverFile, iniPath());
    std::optional<UnfinishedHandOver> unfinished;
    {
        const ScopedFileCalls installed(*failing);
        unfinished = start();
    }
    ASSERT_TRUE(unfinished);
    reportOnce(*unfinished);

    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_FALSE(start());
    EXPECT_EQ(testing::fileBytes(handOverFile), shortRecord());
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
    if (GetParam().timesKept) {
        EXPECT_EQ(currentFileVersion(QFile::encodeName(handOverFile)), version);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverUnfinishedInPlaceAtTheStart,
                         ::testing::Values(FailureAtTheStart{"SectionNotMadeReady", sectionUnprepared, true},
                                           FailureAtTheStart{"RecordNotWritten", recordUnwritten, false}),
                         [](const ::testing::TestParamInfo<FailureAtTheStart>& info) {
                             return std::string(info.param.name);
                         });

// A power cut during the hand-over's write over the file's own bytes may keep
// some of the 512-byte pieces the device takes new and the others old.
enum class Piece { Old, New, Third };

struct PiecesCase {
    const char* name;
    Piece first;  // bytes 0-511
    Piece second;  // bytes 512-713
    bool markedInPlace;
    const char* section;  // as the kill left it, or as another program wrote it since
    bool finished;        // else both files stay as they are
    bool reported;
};

class HandOverCutBetweenPieces : public HandOverRecovery, public ::testing::WithParamInterface<PiecesCase> {
protected:
    // A record that names the conductor in each of its pieces, and on either
    // side of their border: two records differ at bytes 511 and 512.
    static QByteArray recordOf(const QString& name) {
        QByteArray record = recordNaming(name);
        record.replace(512, 50, name.toLatin1().leftJustified(50, ' '));
        record[511] = name.toLatin1().at(0);
        return record;
    }

    static QByteArray recordOf(Piece piece) {
        switch (piece) {
        case Piece::Old: return recordOf(QStringLiteral("Alt"));
        case Piece::New: return recordOf(QStringLiteral("Neu"));
        case Piece::Third: return recordOf(QStringLiteral("Fremd"));
        }
        return {};
    }

    // The names the pieces hold, for a failure's message.
    static std::string piecesOf(const QByteArray& bytes) {
        return bytes.left(50).trimmed().toStdString() + " | " + bytes.mid(512, 50).trimmed().toStdString();
    }

    QString otherName() const { return inDataFolder(QStringLiteral("Einseil1-Kopie.dat")); }

    // The old record, its marker, then the pieces as the cut left them: the file's version has moved.
    void cutOffHandOver(const PiecesCase& c) const {
        const QString handOverFile = core::state().Einseildatei_pfad;
        testing::writeBytes(handOverFile, recordOf(Piece::Old) + "zweiter Datensatz");
        if (c.markedInPlace) {
            ASSERT_EQ(::link(QFile::encodeName(handOverFile).constData(), QFile::encodeName(otherName()).constData()),
                      0);
        }
        HandOverMarker marker = handOverMarker();
        marker.oldRecord = recordOf(Piece::Old);
        marker.newRecord = recordOf(Piece::New);
        marker.handOverFileBefore = currentFileVersion(QFile::encodeName(handOverFile));
        marker.handOverFileInPlace = c.markedInPlace;
        ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
        const QByteArray cut = recordOf(c.first).left(512) + recordOf(c.second).mid(512) + "zweiter Datensatz";
        testing::writeAsAnotherProgram(handOverFile, cut, testing::OtherWrite::InPlace);
        if (QLatin1String(c.section) != QLatin1String("Alt")) {
            const QStringList values = valuesNaming(QString::fromLatin1(c.section));
            ASSERT_TRUE(profile::writeProfileStrings(iniPath(), seildatenEntries(values)));
        }
    }
};

TEST_P(HandOverCutBetweenPieces, IsFinishedWhereItIsTheHandOversOwnWrite) {
    const PiecesCase& c = GetParam();
    cutOffHandOver(c);
    const QString handOverFile = core::state().Einseildatei_pfad;
    const QByteArray cut = testing::fileBytes(handOverFile);

    const std::optional<UnfinishedHandOver> unfinished = start();
    EXPECT_EQ(unfinished.has_value(), c.reported);
    if (unfinished) reportOnce(*unfinished);

    EXPECT_FALSE(QFile::exists(markerPath()));
    const QByteArray expected = c.finished ? recordOf(Piece::New) + "zweiter Datensatz" : cut;
    EXPECT_TRUE(testing::fileBytes(handOverFile) == expected) << piecesOf(testing::fileBytes(handOverFile));
    if (c.markedInPlace) {
        EXPECT_TRUE(testing::fileBytes(otherName()) == expected) << "written over its own bytes";
    }
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QString::fromLatin1(c.finished ? "Neu" : c.section));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverCutBetweenPieces,
    ::testing::Values(
        PiecesCase{"NewThenOld", Piece::New, Piece::Old, true, "Alt", true, false},
        PiecesCase{"OldThenNew", Piece::Old, Piece::New, true, "Alt", true, false},
        PiecesCase{"NewThenOldBesideTheNewSection", Piece::New, Piece::Old, true, "Neu", true, false},
        PiecesCase{"BothNew", Piece::New, Piece::New, true, "Alt", true, false},
        PiecesCase{"BothOldWrittenAgain", Piece::Old, Piece::Old, true, "Alt", false, false},
        PiecesCase{"AThirdConductorInOnePiece", Piece::Third, Piece::Old, true, "Alt", false, true},
        PiecesCase{"OldThenAThirdConductor", Piece::Old, Piece::Third, true, "Alt", false, true},
        PiecesCase{"NewThenAThirdConductor", Piece::New, Piece::Third, true, "Alt", false, true},
        PiecesCase{"AMixTheMarkerSaysWasNotWrittenInPlace", Piece::New, Piece::Old, false, "Alt", false, false},
        PiecesCase{"AMixBesideASectionAnotherProgramWrote", Piece::New, Piece::Old, true, "Fremd", false, true}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

// Another program at work on either file holds its lock for longer than a
// start waits: the start writes nothing and leaves the marker to the next.
class HandOverRecoveryBesideALock : public HandOverRecovery, public ::testing::WithParamInterface<const char*> {};

TEST_P(HandOverRecoveryBesideALock, WritesNothingAndKeepsTheMarker) {
    markHandOver();
    const QByteArray file = testing::fileBytes(core::state().Einseildatei_pfad);
    const QByteArray settings = testing::fileBytes(iniPath());
    {
        const testing::OtherLockHolder other(inDataFolder(QString::fromLatin1(GetParam())));
        EXPECT_FALSE(start());
        EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), file);
        EXPECT_EQ(testing::fileBytes(iniPath()), settings);
        EXPECT_TRUE(QFile::exists(markerPath()));
    }
    EXPECT_FALSE(start());
    EXPECT_EQ(fileName(), QStringLiteral("Neu"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Neu"));
}

INSTANTIATE_TEST_SUITE_P(Locks, HandOverRecoveryBesideALock, ::testing::Values("Einseil1.dat", "flb_8261.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromLatin1(info.param);
                             return name.remove(QLatin1Char('.')).remove(QLatin1Char('_')).toStdString();
                         });

// A second copy of the program may be in a hand-over of its own: a start
// reads the marker only once it holds both locks, and removes it before it
// lets them go, also after the box.
class HandOverRecoveryUnderLocks : public HandOverRecovery {
protected:
    void expectMarkerReadAndRemovedUnderBothLocks(const std::vector<testing::FolderEvents::Event>& events) const {
        const QString marker = QStringLiteral(".Einseil1.dat.handover");
        const int read = testing::positionOf(events, IN_OPEN, marker);
        const int removed = testing::positionOf(events, IN_DELETE, marker);
        ASSERT_GE(read, 0);
        ASSERT_GE(removed, 0);
        for (const char* lock : {".Einseil1.dat.lock", ".flb_8261.ini.lock"}) {
            SCOPED_TRACE(lock);
            const int taken = testing::positionOf(events, IN_OPEN, QString::fromLatin1(lock));
            const int letGo = testing::positionOf(events, IN_CLOSE_WRITE, QString::fromLatin1(lock), true);
            EXPECT_GE(taken, 0);
            EXPECT_LT(taken, read);
            EXPECT_GT(letGo, removed);
        }
    }
};

TEST_F(HandOverRecoveryUnderLocks, WhenItFinishesAHandOver) {
    markHandOver();
    testing::FolderEvents events(dataFolder());
    EXPECT_FALSE(start());
    EXPECT_EQ(fileName(), QStringLiteral("Neu"));
    expectMarkerReadAndRemovedUnderBothLocks(events.taken());
}

TEST_F(HandOverRecoveryUnderLocks, WhenItReportsAHandOverItCouldNotFinish) {
    HandOverMarker marker = handOverMarker();
    marker.handOverFileInPlace = true;
    marker.oldRecord = recordNaming(QStringLiteral("Vorher"));
    ASSERT_TRUE(writeHandOverMarker(markerPath(), marker));
    const std::optional<UnfinishedHandOver> unfinished = start();
    ASSERT_TRUE(unfinished);
    testing::FolderEvents events(dataFolder());
    reportOnce(*unfinished);
    expectMarkerReadAndRemovedUnderBothLocks(events.taken());
}

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
