// The two copies of a hand-over, the hand-over file and the section, always
// describe one conductor: a note of several lines stays one value, and a
// section that cannot be written takes the hand-over file back with it.

#include "hand_over_section_fixture.h"

#include "platform/basic/file_calls.h"
#include "platform/profile/profile_file.h"
#include "support/full_filesystem.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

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
        script.expect(ExpectedBox{QStringLiteral("Error 3026 in MODUL01.Seil_uebergeben\r\n") +
                                      QString::fromUtf8(kGermanFullDisk),
                                  48, dialogs::applicationTitle, 1});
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
    for (const CopiesApart& c : cases) {
        SCOPED_TRACE(c.title);
        s.Sprache_Benutzeroberflaeche = c.question->language;
        form1().Bezeichnung1.setCaption(QStringLiteral("243-AL1/39-ST1A"));
        handOver(*c.question, dialogs::box::AnswerNo);
        form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
        NothingPutBack device(iniPath(), s.Einseildatei_pfad);
        const ScopedFileCalls installed(device);
        {
            MessageBoxScript script;
            script.expect(ExpectedBox{QString::fromUtf8(c.prompt).arg(s.Einseildatei_pfad, iniPath()), 16,
                                      QString::fromUtf8(c.title), 1});
            form1().Befehl1.click();
        }
        EXPECT_EQ(handOverFile().left(50).trimmed(), "490-AL1/64-ST1A");
        EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
    }
}

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
