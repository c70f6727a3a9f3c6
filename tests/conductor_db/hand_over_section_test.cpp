/*
 * Clicks the hand-over button under normal and failing conditions and compares the hand-over file,
 * the settings section, the message boxes and the program state with what they should be. Most
 * tests hand over once to get a known good state, change a caption, then hand over again with file
 * calls that count or fail, or with a write-protected file. The failure tests compare the files
 * byte for byte with copies taken in between, since a failed hand-over must leave both as they
 * were. Parameterised tests repeat the closing question and the failure boxes in German and
 * English.
 */
#include "hand_over_section_fixture.h"

#include "support/counted_file_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_permissions_bind_root.h"

#include <QDir>
#include <QFile>

#include <map>

namespace zelvik::conductor_db::hand_over_test {
namespace {

TEST_F(HandOverSection, WritesTheThirtyFourKeysInOrderAndRewritesThemInPlace) {
    handOver(kGermanQuestion, 7);
    EXPECT_EQ(sectionLines(), expectedLines());

    // A second hand-over replaces every key, the two with a trailing blank included.
    form1().Label67.setCaption(QStringLiteral(" 90 "));
    // An emptied label must clear the old 7,78 and keep the key, so the line becomes
    // "Dichte_traegerwerkstoff1=" and does not disappear.
    form1().Label68(3).setCaption(QString());
    core::state().Leiterart = 0;
    handOver(kGermanQuestion, 7);
    QStringList expected = expectedLines();
    // The second list is the first with three lines changed, so it also proves that no key was
    // appended, dropped or moved. The caption " 90 " arrives as 90, without its blanks.
    expected.replaceInStrings(QStringLiteral("Seiltemp_max=80"), QStringLiteral("Seiltemp_max=90"));
    expected.replaceInStrings(QStringLiteral("Dichte_traegerwerkstoff1=7,78"), QStringLiteral("Dichte_traegerwerkstoff1="));
    expected.replaceInStrings(QStringLiteral("conductor_type=3"), QStringLiteral("conductor_type=0"));
    EXPECT_EQ(sectionLines(), expected);
}

TEST_F(HandOverSection, WritesEachFileOnceAndTheSectionAsOneReplacement) {
    handOver(kGermanQuestion, 7);
    testing::CountedFileCalls calls;
    // Installed after the first hand-over, so the counts below cover the second one alone.
    const ScopedFileCalls installed(calls);
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));

    handOver(kGermanQuestion, 7);

    // Each file once, and the marker that guards the two renames.
    const std::map<QString, int> once = {{core::state().Einseildatei_pfad, 1},
                                         {iniPath(), 1},
                                         {inDataFolder(QStringLiteral(".Einseil1.dat.handover")), 1}};
    // The map holds a count for each rename target, so an extra target fails the test just as a
    // second rename of the same file does.
    EXPECT_EQ(calls.renamesTo, once);
    EXPECT_EQ(calls.flushes, 3);
    EXPECT_EQ(calls.folderSyncs, 3) << "the marker's, then one after each rename";
    EXPECT_TRUE(sectionLines().contains(QStringLiteral("Bezeichnung2=Falcon")));
}

// A write that breaks off half-way leaves the section of the last hand-over,
// byte for byte: never the new conductor's first keys beside the old one's last.
TEST_F(HandOverSection, AWriteThatBreaksOffLeavesTheLastSectionByteForByte) {
    handOver(kGermanQuestion, 7);
    const QByteArray earlier = testing::fileBytes(iniPath());
    // The first and the last key of the section both change, so a mixture of old and new lines
    // could not pass for the earlier section.
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    form1().Label67.setCaption(QStringLiteral("95"));
    // The new captions are not in this file yet, as nothing has been handed over since they were
    // set.
    const QByteArray earlierFile = testing::fileBytes(core::state().Einseildatei_pfad);
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::SecondWrite, EIO);
    // Limits the fault to the settings file. The hand-over file meets no fault of its own, yet it
    // must also keep its earlier content, because the two files have to describe the same
    // conductor.
    device.onlyFor(iniPath());
    const ScopedFileCalls installed(device);
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{sectionUnwritten(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    // Shows that the fault really struck; without it, unchanged files would prove nothing about a
    // broken write.
    EXPECT_TRUE(device.failed());
    EXPECT_EQ(testing::fileBytes(iniPath()), earlier);
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), earlierFile);
}

// A settings file made read-only is refused, as a write into it in place would
// be, even though the folder would take a new file.
TEST_F(HandOverSection, AReadOnlySettingsFileIsNotReplaced) {
    handOver(kGermanQuestion, 7);
    const QByteArray earlier = testing::fileBytes(iniPath());
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Read back instead of reusing the flags set above, because Qt can also report flags for the
    // current user. Both readings are taken outside the block below, so they are made under the
    // same user.
    const QFile::Permissions readOnly = QFile::permissions(iniPath());
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));
    {
        // Root may write to a file whatever its permission bits say, so a run as root would never
        // see the refusal. The assertion after it stops the test if the file can still be written.
        const testing::FilePermissionsBindRoot asAnyUser;
        ASSERT_FALSE(testing::writable(iniPath()));
        MessageBoxScript script;
        script.expect(ExpectedBox{sectionUnwritten(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_EQ(testing::fileBytes(iniPath()), earlier);
    EXPECT_EQ(QFile::permissions(iniPath()), readOnly);
}

struct Answer {
    // Becomes the last part of the test's name, so it has to be unique within the suite and
    // consist of letters, digits or underscores.
    const char* name;
    const Question* question;
    int answer;
    // True for answer 6, yes, and false for 7, no.
    bool ends;
};

class HandOverQuestion : public HandOverSection, public ::testing::WithParamInterface<Answer> {};

TEST_P(HandOverQuestion, EndsTheProgramUnlessTheAnswerIsNo) {
    const Answer& answer = GetParam();
    // Replaces the German that SetUp chose, and must come before the click, which picks the
    // language of the box.
    core::state().Sprache_Benutzeroberflaeche = answer.question->language;
    ProgramEndObserver end;
    if (answer.ends) {
        // On yes the click leaves by exception, so the checks below run only because it is caught
        // here.
        EXPECT_THROW(handOver(*answer.question, answer.answer), ProgramEnded);
    } else {
        handOver(*answer.question, answer.answer);
    }
    EXPECT_EQ(end.ended(), answer.ends);
    EXPECT_EQ(core::state().MsgBox_Antwort, answer.answer);
    EXPECT_EQ(core::state().Meldungstext, answer.question->prompt);
    // Both forms are complete before the question comes.
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad).size(), 714);
    EXPECT_EQ(sectionLines().size(), 34);
}

INSTANTIATE_TEST_SUITE_P(Answers, HandOverQuestion,
                         ::testing::Values(Answer{"GermanYes", &kGermanQuestion, 6, true},
                                           Answer{"GermanNo", &kGermanQuestion, 7, false},
                                           Answer{"EnglishYes", &kEnglishQuestion, 6, true},
                                           Answer{"EnglishNo", &kEnglishQuestion, 7, false}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

struct UnwritableFile {
    const char* name;
    std::int16_t language;
    // The path is filled in when the test runs, since the data folder is not known when the
    // parameters are listed.
    const char* prompt;  // %1: the path
    const char* title;
};

class HandOverUnwritable : public HandOverSection, public ::testing::WithParamInterface<UnwritableFile> {};

TEST_P(HandOverUnwritable, NamesTheFileAndWritesNoKeyAndAsksNothing) {
    const UnwritableFile& failure = GetParam();
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = failure.language;
    // The missing parent folder makes the hand-over file impossible to create, and the program
    // must not create that folder itself.
    s.Einseildatei_pfad = inDataFolder(QStringLiteral("no such folder/Einseil1.dat"));
    {
        MessageBoxScript script;
        // This is the only box in the script: the error is reported and the closing question does
        // not follow.
        script.expect(ExpectedBox{QString::fromUtf8(failure.prompt).arg(s.Einseildatei_pfad), 16,
                                  QString::fromUtf8(failure.title), 1});
        form1().Befehl1.click();
    }
    // There was no earlier hand-over in this test, so an empty section means the keys were not
    // written after the first file failed.
    EXPECT_TRUE(sectionLines().isEmpty());
    EXPECT_FALSE(QDir(inDataFolder(QStringLiteral("no such folder"))).exists());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HandOverUnwritable,
    ::testing::Values(UnwritableFile{"German", 1, "Die Übergabedatei\r\n%1\r\nkonnte nicht geschrieben werden !",
                                     "Seil übergeben"},
                      UnwritableFile{"English", 2, "The hand-over file\r\n%1\r\ncould not be written !",
                                     "Hand over conductor"}),
    [](const ::testing::TestParamInfo<UnwritableFile>& info) { return std::string(info.param.name); });

// On a full disk the central error handler names the cause for the step that
// failed; the files keep what the last hand-over wrote, and no question claims
// the conductor was handed over.
struct FullDiskCase {
    const char* name;
    // Selects the file whose writing fails; the other file is left alone by the fault but must
    // stay unchanged as well.
    std::int16_t step;  // 2 the hand-over file, 3 the keys
    std::int16_t language;
    const char* text;
};

class HandOverOnAFullDisk : public HandOverSection, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(HandOverOnAFullDisk, ReportsTheStepAndKeepsTheEarlierHandOver) {
    const FullDiskCase& c = GetParam();
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = c.language;
    // A complete hand-over in the language under test comes first, so there is earlier content to
    // keep. For FileEnglish the language is 2, which differs from the German 1, so the English
    // question is expected.
    handOver(kGermanQuestion.language == c.language ? kGermanQuestion : kEnglishQuestion, 7);
    const QByteArray earlierFile = testing::fileBytes(s.Einseildatei_pfad);
    const QByteArray earlierSettings = testing::fileBytes(iniPath());
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));
    const QString failingFile = c.step == 2 ? s.Einseildatei_pfad : iniPath();

    // The very first write fails here, whereas the test of the broken-off write lets one through
    // before the fault.
    testing::FailingFileCalls disk(testing::FailingFileCalls::Step::FirstWrite);
    disk.onlyFor(failingFile);
    const ScopedFileCalls installed(disk);
    ProgramEndObserver end;
    {
        MessageBoxScript script;
        // The first line of the box is the same in both languages; only the text after it changes.
        // The box carries the application title instead of the hand-over title used for the other
        // write failures.
        script.expect(ExpectedBox{QStringLiteral("Error 3026 in MODUL01.Seil_uebergeben\r\n") + QString::fromUtf8(c.text),
                                  48, dialogs::applicationTitle, 1});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(disk.failed());
    EXPECT_FALSE(end.ended());
    // The error handler must record the file that failed: the hand-over file for step 2, the
    // settings file for step 3.
    EXPECT_EQ(s.Fehler_datei, failingFile);
    EXPECT_EQ(testing::fileBytes(iniPath()), earlierSettings);
    EXPECT_EQ(testing::fileBytes(s.Einseildatei_pfad), earlierFile);
}

INSTANTIATE_TEST_SUITE_P(Steps, HandOverOnAFullDisk,
                         ::testing::Values(FullDiskCase{"FileGerman", 2, 1, kGermanFullDisk},
                                           FullDiskCase{"KeysGerman", 3, 1, kGermanFullDisk},
                                           FullDiskCase{"FileEnglish", 2, 2, kEnglishFullDisk},
                                           FullDiskCase{"KeysEnglish", 3, 2, kEnglishFullDisk}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
