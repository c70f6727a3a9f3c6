// The two copies of a hand-over, the hand-over file and the section, always
// describe one conductor: a note of several lines stays one value, and a
// section that cannot be written takes the hand-over file back with it.

#include "hand_over_other_process.h"
#include "hand_over_section_fixture.h"
#include "hand_over_support.h"

#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_recovery.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/file_version.h"
#include "platform/basic/writer_lock.h"
#include "platform/profile/profile_file.h"
#include "support/failing_file_calls.h"
#include "support/full_filesystem.h"
#include "support/renames_and_syncs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zelvik::conductor_db::hand_over_test {
namespace {

const QString kNote = QStringLiteral("Erste Zeile\r\nSeilgewicht=1\ndritte Zeile");

// The lines of a settings file, split into those of one section and all others.
struct SplitFile {
    QByteArray outside;
    QList<QByteArray> section;
};

SplitFile split(const QByteArray& bytes, const QByteArray& header) {
    SplitFile parts;
    bool inside = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.startsWith('[')) inside = text == header;
        if (inside && text != header) {
            parts.section << text;
        } else {
            parts.outside += line + '\n';
        }
    }
    return parts;
}

class HandOverCopies : public HandOverSection {
protected:
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray handOverFile() { return testing::fileBytes(core::state().Einseildatei_pfad); }

    // A file of two names that holds fewer bytes than a record or the section
    // take: the hand-over writes over its bytes, into room it reserves there first.
    static void giveASecondNameAndFewerBytes(const QString& file, const QString& secondName) {
        ASSERT_TRUE(QFile::resize(file, 300));
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(secondName).constData()), 0);
    }

    // The central error handler's box of a full disk, German.
    static QString fullDiskBox() {
        return QStringLiteral("Error 3026 in MODUL01.Seil_uebergeben\r\n") + QString::fromUtf8(kGermanFullDisk);
    }

    // The settings file's place taken by a loop of links.
    void loopInTheSettingsFilesPlace() const {
        QFile::remove(iniPath());
        const QString other = inDataFolder(QStringLiteral("loop.ini"));
        ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(iniPath()).constData()), 0);
        ASSERT_EQ(::symlink(QFile::encodeName(iniPath()).constData(), QFile::encodeName(other).constData()), 0);
    }
};

TEST_F(HandOverCopies, ANoteOfThreeLinesIsOneValueAndTheRestOfTheFileKeepsItsBytes) {
    const QByteArray before = "; Einstellungen\r\n[Seildatei]\r\nFirmenadresse1=Kabel & Co. KG \r\n\r\n"
                              "[Seildaten]\r\nBezeichnung1=alt\r\nBezeichnung2=alt\r\n[Printer]\r\nDeviceName=Kyocera\r\n";
    writeFile(iniPath(), before);
    form1().Label68(6).setCaption(kNote);

    handOver(kGermanQuestion, dialogs::box::AnswerNo);

    const QByteArray after = testing::fileBytes(iniPath());
    const SplitFile parts = split(after, "[Seildaten]");
    EXPECT_EQ(parts.outside, split(before, "[Seildaten]").outside);
    QStringList section;
    for (const QByteArray& line : parts.section) section << QString::fromLatin1(line);
    QStringList expected = expectedLines();
    expected.replaceInStrings(QStringLiteral("Bemerkung=Hinweis"),
                              QStringLiteral("Bemerkung=Erste Zeile Seilgewicht=1 dritte Zeile"));
    EXPECT_EQ(section, expected) << "the 34 keys and no other line";
    EXPECT_EQ(readIni("Seildaten", "Seilgewicht"), QStringLiteral("976,2"));
    const QByteArray record = handOverFile();
    EXPECT_EQ(record.left(50).trimmed(), "243-AL1/39-ST1A");
    EXPECT_EQ(record.mid(186, 250), kNote.toLatin1().leftJustified(250, ' ')) << "the hand-over file keeps the note";
}

struct SectionFailure {
    const char* name;
    bool fileBefore;
    std::int16_t language;
    const char* prompt;  // %1: the settings file
    const char* title;
};

class HandOverSectionFails : public HandOverCopies, public ::testing::WithParamInterface<SectionFailure> {};

TEST_P(HandOverSectionFails, PutsTheHandOverFileBackAndSaysSoOnce) {
    const SectionFailure& c = GetParam();
    core::state().Sprache_Benutzeroberflaeche = c.language;
    if (c.fileBefore) handOver(c.language == 1 ? kGermanQuestion : kEnglishQuestion, dialogs::box::AnswerNo);
    const QByteArray fileBefore = handOverFile();
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    loopInTheSettingsFilesPlace();
    testing::ProgramEndObserver end;
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{QString::fromUtf8(c.prompt).arg(iniPath()), 16, QString::fromUtf8(c.title), 1});
        form1().Befehl1.click();
    }
    EXPECT_FALSE(end.ended());
    EXPECT_EQ(QFile::exists(core::state().Einseildatei_pfad), c.fileBefore);
    EXPECT_EQ(handOverFile(), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverSectionFails,
    ::testing::Values(SectionFailure{"FileThereGerman", true, 1,
                                     "Die Datei\r\n%1\r\nkonnte nicht geschrieben werden.\r\nEs wurde kein Seil übergeben !",
                                     "Seil übergeben"},
                      SectionFailure{"NoFileBeforeEnglish", false, 2,
                                     "The file\r\n%1\r\ncould not be written.\r\nNo conductor has been handed over !",
                                     "Hand over conductor"}),
    [](const ::testing::TestParamInfo<SectionFailure>& info) { return std::string(info.param.name); });

// The settings file on a disk with no byte free, the hand-over file elsewhere:
// the record is written, the section is not, and the record goes back.
TEST_F(HandOverCopies, OnAFullDiskTheHandOverFileGetsItsBytesBack) {
    testing::SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    core::ProgramState& s = core::state();
    s.INI_Datei = disk.filePath(QStringLiteral("flb_8261.ini"));
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    const QByteArray fileBefore = handOverFile();
    const QByteArray settingsBefore = testing::fileBytes(s.INI_Datei);
    ASSERT_TRUE(disk.fill());
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{fullDiskBox(), 48, dialogs::applicationTitle, 1});
        form1().Befehl1.click();
    }
    EXPECT_EQ(s.Fehler_datei, s.INI_Datei);
    EXPECT_EQ(handOverFile(), fileBefore);
    EXPECT_EQ(testing::fileBytes(s.INI_Datei), settingsBefore);
}

// A device that takes no rename onto the settings file and, after the
// hand-over file's record, no second rename onto the hand-over file.
class NothingPutBack : public FileCalls {
public:
    NothingPutBack(const QString& settings, const QString& handOver)
        : settings_(QFile::encodeName(settings)), handOver_(QFile::encodeName(handOver)) {}

    int rename(const QByteArray& from, const QByteArray& to) override {
        if (to == settings_) return failWith(EIO);
        if (to == handOver_ && ++renamesToHandOver_ > 1) return failWith(EIO);
        return FileCalls::rename(from, to);
    }

private:
    static int failWith(int error) {
        errno = error;
        return -1;
    }

    QByteArray settings_;
    QByteArray handOver_;
    int renamesToHandOver_ = 0;
};

struct CopiesApart {
    const Question* question;
    const char* prompt;  // %1: the hand-over file, %2: the settings file
    const char* title;
};

TEST_F(HandOverCopies, WhereTheHandOverFileCannotBePutBackTheMessageSaysTheCopiesDiffer) {
    const CopiesApart cases[] = {
        {&kGermanQuestion,
         "Die Übergabedatei\r\n%1\r\nund die Einstellungsdatei\r\n%2\r\nbeschreiben nun verschiedene Seile !",
         "Seil übergeben"},
        {&kEnglishQuestion,
         "The hand-over file\r\n%1\r\nand the settings file\r\n%2\r\nnow describe different conductors !",
         "Hand over conductor"},
    };
    core::ProgramState& s = core::state();
    const QString marker = inDataFolder(QStringLiteral(".Einseil1.dat.handover"));
    for (const CopiesApart& c : cases) {
        SCOPED_TRACE(c.title);
        s.Sprache_Benutzeroberflaeche = c.question->language;
        form1().Bezeichnung1.setCaption(QStringLiteral("243-AL1/39-ST1A"));
        handOver(*c.question, dialogs::box::AnswerNo);
        form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
        {
            NothingPutBack device(iniPath(), s.Einseildatei_pfad);
            const ScopedFileCalls installed(device);
            MessageBoxScript script;
            script.expect(ExpectedBox{QString::fromUtf8(c.prompt).arg(s.Einseildatei_pfad, iniPath()), 16,
                                      QString::fromUtf8(c.title), 1});
            form1().Befehl1.click();
        }
        EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
        // The marker stays for the next start, which makes both new.
        EXPECT_TRUE(QFile::exists(marker));
        {
            MessageBoxScript silent;
            finishInterruptedHandOver(iniPath());
        }
        EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("490-AL1/64-ST1A"));
        EXPECT_FALSE(QFile::exists(marker));
    }
}


// Another program that writes both files as the README says takes both
// locks; a fresh open of each lock file contends with the program's own.
bool bothLocksTaken(const QStringList& files) {
    std::vector<int> held;
    bool taken = true;
    for (const QString& file : files) {
        const int descriptor = ::open(WriterLock::lockFileFor(QFile::encodeName(file)).constData(),
                                      O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        taken = taken && descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        if (descriptor >= 0) held.push_back(descriptor);
    }
    for (const int descriptor : held) ::close(descriptor);
    return taken;
}

struct BoxWithoutLocks {
    const char* name;
    bool inSettingsFile;  // else in the hand-over file
    int error;
};

class HandOverBoxWithoutLocks : public HandOverCopies, public ::testing::WithParamInterface<BoxWithoutLocks> {
protected:
    QString expectedPrompt() const {
        const core::ProgramState& s = core::state();
        if (GetParam().error == ENOSPC)
            return fullDiskBox();
        if (GetParam().inSettingsFile) return sectionUnwritten();
        return QStringLiteral("Die Übergabedatei\r\n") + s.Einseildatei_pfad +
               QStringLiteral("\r\nkonnte nicht geschrieben werden !");
    }
};

// While the box stands, the user may be away for long: another program that
// writes the two files must not wait for it.
TEST_P(HandOverBoxWithoutLocks, AnotherProgramTakesBothLocksWhileTheBoxStands) {
    const core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::Flush, GetParam().error);
    device.onlyFor(GetParam().inSettingsFile ? s.INI_Datei : s.Einseildatei_pfad);
    bool taken = false;
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        const bool fullDisk = GetParam().error == ENOSPC;
        script.expect(ExpectedBox{expectedPrompt(), fullDisk ? 48 : 16,
                                  fullDisk ? dialogs::applicationTitle : QStringLiteral("Seil übergeben"), 1,
                                  [&] { taken = bothLocksTaken({s.Einseildatei_pfad, s.INI_Datei}); }});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed());
    EXPECT_TRUE(taken) << "a lock was still held while the box stood";
    EXPECT_EQ(handOverFile().left(50).trimmed(), "243-AL1/39-ST1A");
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverBoxWithoutLocks,
                         ::testing::Values(BoxWithoutLocks{"SettingsFileUnwritten", true, EIO},
                                           BoxWithoutLocks{"SettingsFileOnAFullDisk", true, ENOSPC},
                                           BoxWithoutLocks{"HandOverFileUnwritten", false, EIO}),
                         [](const ::testing::TestParamInfo<BoxWithoutLocks>& info) {
                             return std::string(info.param.name);
                         });

// What identifies a file's version on the device: a rename puts another in place.
struct FileVersion {
    QByteArray bytes;
    ino_t inode = 0;
    bool operator==(const FileVersion&) const = default;
};

FileVersion versionOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return {testing::fileBytes(path), status.st_ino};
}

struct MarkerFailure {
    const char* name;
    int error;
};

class HandOverMarkerFails : public HandOverCopies, public ::testing::WithParamInterface<MarkerFailure> {};

// The marker is what a start after a kill finishes the hand-over by: without
// it nothing is renamed, and the box names the marker's own file.
TEST_P(HandOverMarkerFails, NothingIsRenamedAndTheBoxNamesTheMarker) {
    core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    const FileVersion fileBefore = versionOf(s.Einseildatei_pfad);
    const FileVersion settingsBefore = versionOf(s.INI_Datei);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    const QString marker = inDataFolder(QStringLiteral(".Einseil1.dat.handover"));
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::Flush, GetParam().error);
    device.onlyFor(marker);
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        if (GetParam().error == ENOSPC) {
            script.expect(ExpectedBox{fullDiskBox(), 48, dialogs::applicationTitle, 1});
        } else {
            script.expect(ExpectedBox{QStringLiteral("Die Datei\r\n") + marker +
                                          QStringLiteral("\r\nkonnte nicht geschrieben werden.\r\n"
                                                         "Es wurde kein Seil übergeben !"),
                                      16, QStringLiteral("Seil übergeben"), 1});
        }
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed());
    if (GetParam().error == ENOSPC) {
        EXPECT_EQ(s.Fehler_datei, marker) << "the file whose folder is full";
    }
    EXPECT_EQ(versionOf(s.Einseildatei_pfad), fileBefore);
    EXPECT_EQ(versionOf(s.INI_Datei), settingsBefore);
    EXPECT_FALSE(QFile::exists(marker));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverMarkerFails,
                         ::testing::Values(MarkerFailure{"BrokenDevice", EIO}, MarkerFailure{"FullDisk", ENOSPC}),
                         [](const ::testing::TestParamInfo<MarkerFailure>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HandOverCopies, AHandOverRemovesTheSideFilesAKilledMarkerWriteLeft) {
    const QString stale = inDataFolder(QStringLiteral(".Einseil1.dat.handover.5f3a9c0e.new"));
    writeFile(stale, "{\"handOverFile\":");
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    EXPECT_FALSE(QFile::exists(stale));
}

// A rename lasts only once its folder's entries are on the device: with the
// hand-over file in a folder of its own, each folder is brought there after its file's rename.
TEST_F(HandOverCopies, FilesInTwoFoldersEachGetTheirFoldersSyncAfterTheRenames) {
    core::ProgramState& s = core::state();
    const QString otherFolder = inDataFolder(QStringLiteral("uebergabe"));
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    s.Einseildatei_pfad = otherFolder + QStringLiteral("/Einseil1.dat");
    testing::RenamesAndSyncs device;
    {
        const ScopedFileCalls installed(device);
        handOver(kGermanQuestion, dialogs::box::AnswerNo);
    }
    const std::vector<QByteArray>& events = device.events;
    for (const QString& file : {s.Einseildatei_pfad, iniPath()}) {
        const auto renamed = std::find(events.rbegin(), events.rend(), "rename " + QFile::encodeName(file));
        ASSERT_NE(renamed, events.rend()) << file.toStdString();
        const std::vector<QByteArray> after(events.rbegin(), renamed);
        const QByteArray folderSync = "sync " + QFile::encodeName(QFileInfo(file).absolutePath());
        EXPECT_NE(std::find(after.begin(), after.end(), folderSync), after.end()) << file.toStdString();
    }
}

// The events after the marker went onto the device: the hand-over's own renames.
std::vector<QByteArray> afterTheMarker(const std::vector<QByteArray>& events, const QString& marker) {
    const auto renamed = std::find(events.begin(), events.end(), "rename " + QFile::encodeName(marker));
    if (renamed == events.end() || renamed + 1 == events.end() || !(renamed + 1)->startsWith("sync ")) return events;
    return {renamed + 2, events.end()};
}

using testing::renameOnto;
using testing::syncOfFolderOf;

struct RenameOrder {
    const char* name;
    bool handOverFileElsewhere;
    bool handOverFileWithASecondName;  // so written in place, without a rename
};

class HandOverRenameOrder : public HandOverCopies, public ::testing::WithParamInterface<RenameOrder> {};

// A file system may keep renames out of their order: only a folder sync
// between them keeps the settings file from being new over an old hand-over file.
TEST_P(HandOverRenameOrder, EachRenameIsOnTheDeviceBeforeTheNext) {
    core::ProgramState& s = core::state();
    if (GetParam().handOverFileElsewhere) {
        const QString otherFolder = inDataFolder(QStringLiteral("uebergabe"));
        ASSERT_TRUE(QDir().mkpath(otherFolder));
        s.Einseildatei_pfad = otherFolder + QStringLiteral("/Einseil1.dat");
    }
    if (GetParam().handOverFileWithASecondName) {
        handOver(kGermanQuestion, dialogs::box::AnswerNo);
        ASSERT_EQ(::link(QFile::encodeName(s.Einseildatei_pfad).constData(),
                         QFile::encodeName(inDataFolder(QStringLiteral("Einseil1.link"))).constData()),
                  0);
    }
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    testing::RenamesAndSyncs device;
    {
        const ScopedFileCalls installed(device);
        handOver(kGermanQuestion, dialogs::box::AnswerNo);
    }
    std::vector<QByteArray> expected = {renameOnto(s.Einseildatei_pfad), syncOfFolderOf(s.Einseildatei_pfad),
                                        renameOnto(iniPath()), syncOfFolderOf(iniPath())};
    if (GetParam().handOverFileWithASecondName) expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(afterTheMarker(device.events, handOverMarkerPath(iniPath())), expected);
    EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("490-AL1/64-ST1A"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverRenameOrder,
                         ::testing::Values(RenameOrder{"OneFolder", false, false},
                                           RenameOrder{"TwoFolders", true, false},
                                           RenameOrder{"HandOverFileWrittenInPlace", false, true}),
                         [](const ::testing::TestParamInfo<RenameOrder>& info) {
                             return std::string(info.param.name);
                         });

// A rename that may not last, as its folder's sync fails right after it: the
// settings file is not renamed after the hand-over file's, both files get
// their bytes back, nothing is left apart and the box names the file.
struct SyncFailure {
    const char* name;
    bool afterTheSettingsFile;  // else after the hand-over file's rename
};

class HandOverSyncFails : public HandOverCopies, public ::testing::WithParamInterface<SyncFailure> {
protected:
    QString unwrittenBox() const {
        if (GetParam().afterTheSettingsFile) return sectionUnwritten();
        return QStringLiteral("Die Übergabedatei\r\n") + core::state().Einseildatei_pfad +
               QStringLiteral("\r\nkonnte nicht geschrieben werden !");
    }
};

TEST_P(HandOverSyncFails, PutsBothFilesBackAndRenamesNothingAfter) {
    core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    const QByteArray fileBefore = handOverFile();
    const QByteArray settingsBefore = testing::fileBytes(iniPath());
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    testing::RenamesAndSyncs device(GetParam().afterTheSettingsFile ? iniPath() : s.Einseildatei_pfad);
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        script.expect(ExpectedBox{unwrittenBox(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed);
    const auto settingsRenames = std::count(device.events.begin(), device.events.end(), renameOnto(iniPath()));
    EXPECT_EQ(settingsRenames, GetParam().afterTheSettingsFile ? 2 : 0) << "the swap, and the put-back";
    EXPECT_EQ(handOverFile(), fileBefore);
    EXPECT_EQ(testing::fileBytes(iniPath()), settingsBefore);
    EXPECT_FALSE(QFile::exists(handOverMarkerPath(iniPath()))) << "nothing is left apart";
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverSyncFails,
                         ::testing::Values(SyncFailure{"AfterTheHandOverFile", false},
                                           SyncFailure{"AfterTheSettingsFile", true}),
                         [](const ::testing::TestParamInfo<SyncFailure>& info) {
                             return std::string(info.param.name);
                         });

std::optional<HandOverMarker> markerIn(const QString& path) {
    const std::optional<QByteArray> bytes = readHandOverMarkerBytes(path);
    return bytes ? handOverMarkerIn(*bytes) : std::nullopt;
}

// A program that does not wait for the locks writes one of the files each
// time the hand-over has put its marker in place, its last step before the
// renames, as often as given.
class WriterIgnoringTheLocks : public FileCalls {
public:
    WriterIgnoringTheLocks(const QString& marker, const QString& handOverFile, std::function<void()> write, int times)
        : marker_(marker), handOverFile_(QFile::encodeName(handOverFile)), write_(std::move(write)), times_(times) {}

    int rename(const QByteArray& from, const QByteArray& to) override {
        if (to == handOverFile_ && !markerAtTheRenames) markerAtTheRenames = markerIn(marker_);
        const int result = FileCalls::rename(from, to);
        if (result == 0 && to == QFile::encodeName(marker_) && writes_ < times_) {
            ++writes_;
            write_();
        }
        return result;
    }

    std::optional<HandOverMarker> markerAtTheRenames;

private:
    QString marker_;
    QByteArray handOverFile_;
    std::function<void()> write_;
    int times_;
    int writes_ = 0;
};

struct LockIgnoringWrite {
    const char* name;
    bool settingsFile;  // else the hand-over file
    int times;
};

class HandOverBesideALockIgnoringWriter : public HandOverCopies,
                                          public ::testing::WithParamInterface<LockIgnoringWrite> {
protected:
    // Another conductor's designation 2 in the section, and a section of its own.
    static QByteArray changedSettings(QByteArray bytes) {
        return bytes.replace("Bezeichnung2=Hawk", "Bezeichnung2=Fremd") + "[Berechnung]\r\nSchluessel=Wert\r\n";
    }
    // Another record 1, and a record 2.
    static QByteArray changedFile(QByteArray bytes) {
        return bytes.replace(0, 50, QByteArray("Fremd").leftJustified(50, ' ')) + "zweiter Datensatz";
    }
    static bool keepsWriting() { return GetParam().times > 5; }
};

// A write of a program that ignores the locks, landing between the hand-over's
// read of a file and its rename, stays: the hand-over composes that file anew
// from what it holds then, or, where it keeps changing, writes neither file.
TEST_P(HandOverBesideALockIgnoringWriter, ItsWriteStays) {
    const LockIgnoringWrite& c = GetParam();
    core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    const QString written = c.settingsFile ? s.INI_Datei : s.Einseildatei_pfad;
    const QString marker = inDataFolder(QStringLiteral(".Einseil1.dat.handover"));
    WriterIgnoringTheLocks other(
        marker, s.Einseildatei_pfad,
        [&] {
            const QByteArray bytes = testing::fileBytes(written);
            writeFile(written, c.settingsFile ? changedSettings(bytes) : changedFile(bytes));
        },
        c.times);
    {
        const ScopedFileCalls installed(other);
        MessageBoxScript script;
        if (!keepsWriting()) {
            script.expect(ExpectedBox{kGermanQuestion.prompt, 52, kGermanQuestion.title, dialogs::box::AnswerNo});
        } else if (c.settingsFile) {
            script.expect(ExpectedBox{sectionUnwritten(), 16, QStringLiteral("Seil übergeben"), 1});
        } else {
            script.expect(ExpectedBox{QStringLiteral("Die Übergabedatei\r\n") + s.Einseildatei_pfad +
                                          QStringLiteral("\r\nkonnte nicht geschrieben werden !"),
                                      16, QStringLiteral("Seil übergeben"), 1});
        }
        form1().Befehl1.click();
    }
    EXPECT_FALSE(QFile::exists(marker));
    if (c.settingsFile) {
        EXPECT_EQ(readIni("Berechnung", "Schluessel"), QStringLiteral("Wert"));
    } else {
        EXPECT_TRUE(handOverFile().endsWith("zweiter Datensatz"));
    }
    if (keepsWriting()) {
        EXPECT_EQ(handOverFile().left(50).trimmed(), c.settingsFile ? "243-AL1/39-ST1A" : "Fremd");
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
        return;
    }
    EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("490-AL1/64-ST1A"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung2"), QStringLiteral("Hawk"));
    ASSERT_TRUE(other.markerAtTheRenames) << "no marker before the renames";
    // The marker holds what the files held as last read, for a start after a kill to judge them by.
    if (c.settingsFile) {
        EXPECT_EQ(other.markerAtTheRenames->oldValues.value(1), std::optional<QString>(QStringLiteral("Fremd")));
    } else {
        EXPECT_EQ(other.markerAtTheRenames->oldRecord.value_or(QByteArray()).left(50).trimmed(), "Fremd");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverBesideALockIgnoringWriter,
                         ::testing::Values(LockIgnoringWrite{"SettingsFileOnce", true, 1},
                                           LockIgnoringWrite{"HandOverFileOnce", false, 1},
                                           LockIgnoringWrite{"SettingsFileAgainAndAgain", true, 100},
                                           LockIgnoringWrite{"HandOverFileAgainAndAgain", false, 100}),
                         [](const ::testing::TestParamInfo<LockIgnoringWrite>& info) {
                             return std::string(info.param.name);
                         });

// A program that does not wait for the locks writes the hand-over file once,
// taking the room there: the disk is full at the next reservation.
class RoomTakenByALockIgnoringWriter : public WriterIgnoringTheLocks {
public:
    using WriterIgnoringTheLocks::WriterIgnoringTheLocks;

    int reserve(int descriptor, off_t size) override {
        if (++reservations_ == 1) return FileCalls::reserve(descriptor, size);
        errno = ENOSPC;
        return -1;
    }

private:
    int reservations_ = 0;
};

// A file written in place that another program changed since it was read is
// composed anew, and gets room for that content too before the marker: a full
// disk refuses the hand-over before a byte of it is written.
TEST_F(HandOverCopies, AFileComposedAnewGetsItsRoomBeforeItIsMarked) {
    core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    giveASecondNameAndFewerBytes(s.Einseildatei_pfad, inDataFolder(QStringLiteral("Einseil1-Kopie.dat")));
    const QByteArray othersRecord = QByteArray("Fremd").leftJustified(300, ' ');
    const QString marker = inDataFolder(QStringLiteral(".Einseil1.dat.handover"));
    RoomTakenByALockIgnoringWriter other(
        marker, s.Einseildatei_pfad, [&] { writeFile(s.Einseildatei_pfad, othersRecord); }, 1);
    {
        const ScopedFileCalls installed(other);
        MessageBoxScript script;
        script.expect(ExpectedBox{fullDiskBox(), 48, dialogs::applicationTitle, 1});
        form1().Befehl1.click();
    }
    EXPECT_EQ(handOverFile(), othersRecord);
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_FALSE(QFile::exists(marker));
}

// A file reached through a symbolic link is locked beside the file the link
// leads to, where another program that follows the README looks for the lock.
struct LinkedFile {
    const char* name;
    bool settingsFile;  // else the hand-over file
    const char* target;  // the file the link leads to, in a folder of its own
};

// Whether another program finds the lock beside the file taken at each rename onto it.
class LockLookedForAtTheRename : public FileCalls {
public:
    explicit LockLookedForAtTheRename(const QString& target) : target_(QFile::encodeName(target)) {}

    int rename(const QByteArray& from, const QByteArray& to) override {
        if (to == target_) {
            ++renames;
            heldAtEach = heldAtEach && lockTaken();
        }
        return FileCalls::rename(from, to);
    }

    int renames = 0;
    bool heldAtEach = true;

private:
    bool lockTaken() const {
        const int descriptor = ::open(WriterLock::lockFileFor(target_).constData(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        const bool taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        return taken;
    }

    QByteArray target_;
};

class HandOverThroughALink : public HandOverCopies, public ::testing::WithParamInterface<LinkedFile> {};

TEST_P(HandOverThroughALink, LocksBesideTheFileTheLinkLeadsTo) {
    core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    const QString link = GetParam().settingsFile ? s.INI_Datei : s.Einseildatei_pfad;
    const QString target = inDataFolder(QString::fromLatin1(GetParam().target));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_EQ(::rename(QFile::encodeName(link).constData(), QFile::encodeName(target).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    const QString lockBesideTheLink = QFile::decodeName(WriterLock::lockFileFor(QFile::encodeName(link)));
    ASSERT_TRUE(QFile::remove(lockBesideTheLink)) << "the lock of the first hand-over";
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    LockLookedForAtTheRename other(target);
    {
        const ScopedFileCalls installed(other);
        handOver(kGermanQuestion, dialogs::box::AnswerNo);
    }
    EXPECT_EQ(other.renames, 1);
    EXPECT_TRUE(other.heldAtEach) << "no lock held beside " << target.toStdString();
    EXPECT_TRUE(QFile::exists(QFile::decodeName(WriterLock::lockFileFor(QFile::encodeName(target)))));
    EXPECT_FALSE(QFile::exists(lockBesideTheLink));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("490-AL1/64-ST1A"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverThroughALink,
                         ::testing::Values(LinkedFile{"HandOverFile", false, "ziel/Seil.dat"},
                                           LinkedFile{"SettingsFile", true, "ziel/einstellungen.ini"}),
                         [](const ::testing::TestParamInfo<LinkedFile>& info) {
                             return std::string(info.param.name);
                         });

// A file the user may not write is refused before anything is written: both
// files keep their bytes and their version, and nothing is left beside them.
// Nor is room reserved, which moves a file's times on some filesystems.
struct UnwritableFile {
    const char* name;
    bool settingsFile;  // else the hand-over file
    bool handOverFileInPlace;
};

// The user may not write the file; a reservation moves a file's times, as one on ext4 does.
class Unwritable : public testing::FailingFileCalls {
public:
    using FailingFileCalls::FailingFileCalls;
    int reserve(int descriptor, off_t size) override {
        return testing::reservedMovingTheTimes(
            descriptor, [this, descriptor, size] { return FailingFileCalls::reserve(descriptor, size); });
    }
};

class HandOverOfAnUnwritableFile : public HandOverCopies, public ::testing::WithParamInterface<UnwritableFile> {
protected:
    // Every entry of the data folder with its bytes.
    QMap<QString, QByteArray> dataFolderContent() const { return testing::folderEntriesWithBytes(dataFolder()); }

    QString expectedPrompt() const {
        if (GetParam().settingsFile) return sectionUnwritten();
        return QStringLiteral("Die Übergabedatei\r\n") + core::state().Einseildatei_pfad +
               QStringLiteral("\r\nkonnte nicht geschrieben werden !");
    }
};

TEST_P(HandOverOfAnUnwritableFile, IsRefusedBeforeAnythingIsWritten) {
    const core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    if (GetParam().handOverFileInPlace)
        giveASecondNameAndFewerBytes(s.Einseildatei_pfad, inDataFolder(QStringLiteral("Einseil1-Kopie.dat")));
    const QMap<QString, QByteArray> before = dataFolderContent();
    const auto handOverFileVersion = currentFileVersion(QFile::encodeName(s.Einseildatei_pfad));
    const auto settingsFileVersion = currentFileVersion(QFile::encodeName(s.INI_Datei));
    Unwritable device(testing::FailingFileCalls::Step::MayWrite, EACCES);
    device.onlyFor(GetParam().settingsFile ? s.INI_Datei : s.Einseildatei_pfad);
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        script.expect(ExpectedBox{expectedPrompt(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed());
    EXPECT_EQ(dataFolderContent(), before);
    EXPECT_EQ(currentFileVersion(QFile::encodeName(s.Einseildatei_pfad)), handOverFileVersion);
    EXPECT_EQ(currentFileVersion(QFile::encodeName(s.INI_Datei)), settingsFileVersion);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverOfAnUnwritableFile,
                         ::testing::Values(UnwritableFile{"HandOverFile", false, false},
                                           UnwritableFile{"SettingsFile", true, false},
                                           UnwritableFile{"SettingsFileBesideAFileWrittenInPlace", true, true}),
                         [](const ::testing::TestParamInfo<UnwritableFile>& info) {
                             return std::string(info.param.name);
                         });

// Where no room can be reserved for the record, a full disk refuses the
// hand-over before its marker, and nothing is written; a filesystem that
// reserves no room at all takes the record all the same.
struct ReservationFailure {
    const char* name;
    bool settingsFile;  // else the hand-over file
    int error;
    bool handedOver;
};

class HandOverWithoutRoomReserved : public HandOverCopies, public ::testing::WithParamInterface<ReservationFailure> {
protected:
    void expectHandedOver() const {
        EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
        const QString secondName = core::state().Einseildatei_pfad + QStringLiteral("-Kopie");
        EXPECT_EQ(testing::fileBytes(secondName), handOverFile()) << "written over its bytes";
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("490-AL1/64-ST1A"));
    }
};

TEST_P(HandOverWithoutRoomReserved, GoesOnUnlessTheDiskIsFull) {
    const core::ProgramState& s = core::state();
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    const QString& full = GetParam().settingsFile ? s.INI_Datei : s.Einseildatei_pfad;
    giveASecondNameAndFewerBytes(full, full + QStringLiteral("-Kopie"));
    const QMap<QString, QByteArray> before = testing::folderEntriesWithBytes(dataFolder());
    const auto handOverFileVersion = currentFileVersion(QFile::encodeName(s.Einseildatei_pfad));
    const auto settingsFileVersion = currentFileVersion(QFile::encodeName(s.INI_Datei));
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::Reserve, GetParam().error);
    device.onlyFor(full);
    testing::FolderEvents events(dataFolder());
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        if (GetParam().handedOver) {
            script.expect(ExpectedBox{kGermanQuestion.prompt, 52, kGermanQuestion.title, dialogs::box::AnswerNo});
        } else {
            script.expect(ExpectedBox{fullDiskBox(), 48, dialogs::applicationTitle, 1});
        }
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed());
    if (GetParam().handedOver) {
        expectHandedOver();
        return;
    }
    EXPECT_EQ(s.Fehler_datei, full);
    const std::vector<testing::FolderEvents::Event> seen = events.taken();
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const testing::FolderEvents::Event& event) {
        return event.name.startsWith(QStringLiteral(".Einseil1.dat.handover"));
    })) << "the marker was written";
    EXPECT_EQ(testing::folderEntriesWithBytes(dataFolder()), before);
    EXPECT_EQ(currentFileVersion(QFile::encodeName(s.Einseildatei_pfad)), handOverFileVersion);
    EXPECT_EQ(currentFileVersion(QFile::encodeName(s.INI_Datei)), settingsFileVersion);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverWithoutRoomReserved,
                         ::testing::Values(ReservationFailure{"NoRoomForTheRecord", false, ENOSPC, false},
                                           ReservationFailure{"NoRoomForTheSection", true, ENOSPC, false},
                                           ReservationFailure{"NoReservationsHere", false, EOPNOTSUPP, true}),
                         [](const ::testing::TestParamInfo<ReservationFailure>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
