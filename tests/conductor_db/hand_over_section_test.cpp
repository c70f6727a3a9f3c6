#include "conductor_db/hand_over.h"
#include "conductor_db/hand_over_support.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/number_format.h"
#include "support/counted_file_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_permissions_bind_root.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>

#include <map>
#include <vector>

namespace zelvik::conductor_db {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;
using testing::ProgramEndObserver;

constexpr int kNo = forms::kNoIndex;

// A key of section Seildaten, the label it comes from, what the label shows and what the key gets.
struct KeyCase {
    const char* key;
    const char* label;
    int index;
    const char* caption;
    const char* value;
};

const std::vector<KeyCase> kKeys = {
    {"Bezeichnung1", "Bezeichnung1", kNo, " 243-AL1/39-ST1A  ", "243-AL1/39-ST1A"},
    {"Bezeichnung2", "Bezeichnung2", kNo, "Hawk", "Hawk"},
    {"Norm", "Bezeichnung54", kNo, "EN 50182", "EN 50182"},
    {"Normjahr", "Bezeichnung3", kNo, "2001", "2001"},
    {"Normmonat", "Bezeichnung4", kNo, "", ""},
    {"Seilquerschnitt", "Bezeichnung5", kNo, "281,1", "281,1"},
    {"Seildurchmesser", "Bezeichnung6", kNo, "21,8", "21,8"},
    {"Seilgewicht", "Bezeichnung7", kNo, "976,2", "976,2"},
    {"Bruchkraft", "Label54", kNo, "86,33", "86,33"},
    {"WDZ", "Bezeichnung12", kNo, "1,89E-05", "1,89E-05"},
    {"EMODUL", "Bezeichnung13", kNo, "68000", "68000"},
    {"Bemerkung", "Label68", 6, "  Hinweis  ", "Hinweis"},
    {"DCwiderstand20Leiter", "Bezeichnung14", kNo, "0,1028", "0,1028"},
    {"stromstaerke", "Bezeichnung15", 0, "645", "645"},
    {"DrahtzahlLeiter", "Label7", kNo, "26", "26"},
    {"DrahtdurchmesserLeiter", "Label8", kNo, "3,44", "3,44"},
    {"DrahtlagenzahlLeiter", "Label25", kNo, "2", "2"},
    {"Mantelquerschnitt", "Label27", kNo, "241,7", "241,7"},
    {"Dichte_Leiterwerkstoff1", "Label68", 0, "2,703", "2,703"},
    {"c_leiter20", "Label68", 1, "897", "897"},
    {"beta_leiter20", "Label68", 2, "0,0039", "0,0039"},
    {"DC_Resist_Leiter", "Label68", 7, "0,02826", "0,02826"},
    {"T_Koeff_DC_Resist_Leiter", "Label68", 8, "0,00403", "0,00403"},
    {"Dichte_traegerwerkstoff1 ", "Label68", 3, "7,78", "7,78"},
    {"c_traeger20", "Label68", 4, "480", "480"},
    {"beta_traeger20", "Label68", 5, "0,0045", "0,0045"},
    {"DC_Resist_traeger", "Label68", 9, "0,287", "0,287"},
    {"T_Koeff_DC_Resist_traeger", "Label68", 10, "-", "-"},
    {"conductor_type", nullptr, kNo, nullptr, "3"},
    {"DrahtzahlTraeger", "Label9", kNo, "7", "7"},
    {"DrahtdurchmesserTraeger", "Label10", kNo, "2,68", "2,68"},
    {"KerndurchmesserTraeger", "Label28", kNo, "8,04", "8,04"},
    {"KernquerschnittTraeger", "Label32", kNo, "39,5", "39,5"},
    {"Seiltemp_max ", "Label67", kNo, "80", "80"},
};

// Labels the section leaves out: the shape, wall thickness, GMR, AC resistances and quadratic coefficients.
constexpr const char* kRecordOnly[] = {"Label20", "Label36", "Label11", "Label12", "Label46"};

const QString kProgrammtitel = QStringLiteral("Zelvik Seildaten");

struct Question {
    std::int16_t language;
    QString prompt;
    QString title;
};

const Question kGermanQuestion{1,
                               QStringLiteral("Das aktuell angezeigte Seil wurde \r\n"
                                              "zur Übergabe an andere Programme gespeichert. \r\n"
                                              "Wollen Sie das Programm \r\n") +
                                   kProgrammtitel + QStringLiteral(" nun beenden ?\r\n"),
                               QStringLiteral("Seil übergeben")};
const Question kEnglishQuestion{2,
                                QStringLiteral("The presently viewed conductor is saved\r\n"
                                               "for hand over to other applications\r\n"
                                               "Do you want to close the application:\r\n") +
                                    kProgrammtitel,
                                QStringLiteral("Hand over conductor")};

class HandOverSection : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.INI_Datei = iniPath();
        s.Einseildatei_pfad = inDataFolder(QStringLiteral("Einseil1.dat"));
        s.Sprache_Benutzeroberflaeche = 1;
        s.Programmtitel = kProgrammtitel;
        setCurrentNumberFormat(NumberFormat{QLatin1Char(','), QLatin1Char('.')});
        showKeys();
    }

    static void showKeys() {
        for (const KeyCase& key : kKeys) {
            if (key.label != nullptr)
                form1().controlAs<forms::Label>(QString::fromLatin1(key.label), key.index)
                    .setCaption(QString::fromUtf8(key.caption));
        }
        for (const char* label : kRecordOnly) form1().controlAs<forms::Label>(QString::fromLatin1(label)).setCaption("1");
        core::state().Leiterart = 3;
        core::state().Leiteroberflaeche = 2;
        form1().Bezeichnung20(1).setCaption(QStringLiteral("12"));  // a record is shown
    }

    static QStringList expectedLines() {
        QStringList lines;
        for (const KeyCase& key : kKeys)
            lines << QString::fromUtf8(key.key).trimmed() + QLatin1Char('=') + QString::fromUtf8(key.value);
        return lines;
    }

    static void handOver(const Question& question, int answer) {
        MessageBoxScript script;
        script.expect(ExpectedBox{question.prompt, 52, question.title, answer});
        form1().Befehl1.click();
    }

    QStringList sectionLines() const { return testing::sectionLines(iniPath(), QStringLiteral("Seildaten")); }
};

TEST_F(HandOverSection, WritesTheThirtyFourKeysInOrderAndRewritesThemInPlace) {
    handOver(kGermanQuestion, 7);
    EXPECT_EQ(sectionLines(), expectedLines());

    // A second hand-over replaces every key, the two with a trailing blank included.
    form1().Label67.setCaption(QStringLiteral(" 90 "));
    form1().Label68(3).setCaption(QString());
    core::state().Leiterart = 0;
    handOver(kGermanQuestion, 7);
    QStringList expected = expectedLines();
    expected.replaceInStrings(QStringLiteral("Seiltemp_max=80"), QStringLiteral("Seiltemp_max=90"));
    expected.replaceInStrings(QStringLiteral("Dichte_traegerwerkstoff1=7,78"), QStringLiteral("Dichte_traegerwerkstoff1="));
    expected.replaceInStrings(QStringLiteral("conductor_type=3"), QStringLiteral("conductor_type=0"));
    EXPECT_EQ(sectionLines(), expected);
}

TEST_F(HandOverSection, WritesEachFileOnceAndTheSectionAsOneReplacement) {
    handOver(kGermanQuestion, 7);
    testing::CountedFileCalls calls;
    const ScopedFileCalls installed(calls);
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));

    handOver(kGermanQuestion, 7);

    const std::map<QString, int> once = {{core::state().Einseildatei_pfad, 1}, {iniPath(), 1}};
    EXPECT_EQ(calls.renamesTo, once);
    EXPECT_EQ(calls.flushes, 2);
    EXPECT_EQ(calls.folderSyncs, 2);
    EXPECT_TRUE(sectionLines().contains(QStringLiteral("Bezeichnung2=Falcon")));
}

// A write that breaks off half-way leaves the section of the last hand-over,
// byte for byte: never the new conductor's first keys beside the old one's last.
TEST_F(HandOverSection, AWriteThatBreaksOffLeavesTheLastSectionByteForByte) {
    handOver(kGermanQuestion, 7);
    const QByteArray earlier = testing::fileBytes(iniPath());
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    form1().Label67.setCaption(QStringLiteral("95"));
    testing::FailingFileCalls device(testing::FailingFileCalls::Step::SecondWrite, EIO);
    device.onlyFor(iniPath());
    const ScopedFileCalls installed(device);
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Die Übergabedatei\r\n") + iniPath() +
                                      QStringLiteral("\r\nkonnte nicht geschrieben werden !"),
                                  16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(device.failed());
    EXPECT_EQ(testing::fileBytes(iniPath()), earlier);
}

// A settings file made read-only is refused, as a write into it in place would
// be, even though the folder would take a new file.
TEST_F(HandOverSection, AReadOnlySettingsFileIsNotReplaced) {
    handOver(kGermanQuestion, 7);
    const QByteArray earlier = testing::fileBytes(iniPath());
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QFile::Permissions readOnly = QFile::permissions(iniPath());
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));
    {
        const testing::FilePermissionsBindRoot asAnyUser;
        ASSERT_FALSE(testing::writable(iniPath()));
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Die Übergabedatei\r\n") + iniPath() +
                                      QStringLiteral("\r\nkonnte nicht geschrieben werden !"),
                                  16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_EQ(testing::fileBytes(iniPath()), earlier);
    EXPECT_EQ(QFile::permissions(iniPath()), readOnly);
}

struct Answer {
    const char* name;
    const Question* question;
    int answer;
    bool ends;
};

class HandOverQuestion : public HandOverSection, public ::testing::WithParamInterface<Answer> {};

TEST_P(HandOverQuestion, EndsTheProgramUnlessTheAnswerIsNo) {
    const Answer& answer = GetParam();
    core::state().Sprache_Benutzeroberflaeche = answer.question->language;
    ProgramEndObserver end;
    if (answer.ends) {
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
    const char* prompt;  // %1: the path
    const char* title;
};

class HandOverUnwritable : public HandOverSection, public ::testing::WithParamInterface<UnwritableFile> {};

TEST_P(HandOverUnwritable, NamesTheFileAndWritesNoKeyAndAsksNothing) {
    const UnwritableFile& failure = GetParam();
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = failure.language;
    s.Einseildatei_pfad = inDataFolder(QStringLiteral("no such folder/Einseil1.dat"));
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{QString::fromUtf8(failure.prompt).arg(s.Einseildatei_pfad), 16,
                                  QString::fromUtf8(failure.title), 1});
        form1().Befehl1.click();
    }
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
    std::int16_t step;  // 2 the hand-over file, 3 the keys
    std::int16_t language;
    const char* text;
};

class HandOverOnAFullDisk : public HandOverSection, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(HandOverOnAFullDisk, ReportsTheStepAndKeepsTheEarlierHandOver) {
    const FullDiskCase& c = GetParam();
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = c.language;
    handOver(kGermanQuestion.language == c.language ? kGermanQuestion : kEnglishQuestion, 7);
    const QByteArray earlierFile = testing::fileBytes(s.Einseildatei_pfad);
    const QByteArray earlierSettings = testing::fileBytes(iniPath());
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));
    const QString failingFile = c.step == 2 ? s.Einseildatei_pfad : iniPath();

    testing::FailingFileCalls disk(testing::FailingFileCalls::Step::FirstWrite);
    disk.onlyFor(failingFile);
    const ScopedFileCalls installed(disk);
    ProgramEndObserver end;
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Error 3026 in MODUL01.Seil_uebergeben\r\n") + QString::fromUtf8(c.text),
                                  48, dialogs::applicationTitle, 1});
        form1().Befehl1.click();
    }
    EXPECT_TRUE(disk.failed());
    EXPECT_FALSE(end.ended());
    EXPECT_EQ(s.Fehler_datei, failingFile);
    EXPECT_EQ(testing::fileBytes(iniPath()), earlierSettings);
    if (c.step == 2) {
        EXPECT_EQ(testing::fileBytes(s.Einseildatei_pfad), earlierFile);
    }
}

constexpr const char* kGermanFullDisk =
    "Nicht genügend Speicherplatz auf dem Datenträger.\r\nSchaffen Sie Platz auf dem Datenträger\r\n"
    "und versuchen Sie es erneut !\r\n";
constexpr const char* kEnglishFullDisk = "Not enough space on disk.\r\nPlease free some space on the disk\r\nand try again !\r\n";

INSTANTIATE_TEST_SUITE_P(Steps, HandOverOnAFullDisk,
                         ::testing::Values(FullDiskCase{"FileGerman", 2, 1, kGermanFullDisk},
                                           FullDiskCase{"KeysGerman", 3, 1, kGermanFullDisk},
                                           FullDiskCase{"FileEnglish", 2, 2, kEnglishFullDisk},
                                           FullDiskCase{"KeysEnglish", 3, 2, kEnglishFullDisk}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::conductor_db
