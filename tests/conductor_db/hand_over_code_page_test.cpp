// The two copies of a hand-over hold the same bytes: the settings file is
// written in the code page the hand-over file has, Windows-1252, unless it
// bears a UTF-8 byte order mark.

#include "hand_over_section_fixture.h"

#include <QFile>

namespace zelvik::conductor_db::hand_over_test {
namespace {

struct CodePageCase {
    const char* name;
    const char* settingsBefore;  // nullptr: no settings file yet
    const char* note;
    const char* noteInSection;
    const char* noteInFile;
    const char* addressLine;  // the line of the settings file written earlier, as it reads afterwards
};

class HandOverCodePage : public HandOverSection, public ::testing::WithParamInterface<CodePageCase> {
protected:
    // The line of the settings file that starts so, its bytes as they are.
    QByteArray lineStartingWith(const QByteArray& start) const {
        for (QByteArray line : testing::fileBytes(iniPath()).split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            if (line.startsWith(start)) return line;
        }
        return "<missing>";
    }
};

TEST_P(HandOverCodePage, BothCopiesHoldTheSameBytes) {
    const CodePageCase& c = GetParam();
    if (c.settingsBefore != nullptr) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.settingsBefore);
    }
    form1().Label68(6).setCaption(QString::fromUtf8(c.note));

    handOver(kGermanQuestion, dialogs::box::AnswerNo);

    EXPECT_EQ(lineStartingWith("Bemerkung="), QByteArray("Bemerkung=") + c.noteInSection);
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad).mid(186, 250),
              QByteArray(c.noteInFile).leftJustified(250, ' '));
    if (c.addressLine != nullptr) {
        EXPECT_EQ(lineStartingWith("Firmenadresse1="), QByteArray(c.addressLine));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFiles, HandOverCodePage,
    ::testing::Values(
        CodePageCase{"MadeByTheProgram", nullptr, "µ und ä", "\xB5 und \xE4", "\xB5 und \xE4", nullptr},
        CodePageCase{"WrittenEarlierInWindows1252", "[Seildatei]\r\nFirmenadresse1=M\xFCller \r\n", "µ und ä",
                     "\xB5 und \xE4", "\xB5 und \xE4", "Firmenadresse1=M\xFCller "},
        CodePageCase{"WrittenEarlierInUtf8", "[Seildatei]\r\nFirmenadresse1=Müller \r\n", "µ und ä", "\xB5 und \xE4",
                     "\xB5 und \xE4", "Firmenadresse1=M\xFCller "},
        CodePageCase{"WithAUtf8ByteOrderMark", "\xEF\xBB\xBF[Seildatei]\r\nFirmenadresse1=Müller \r\n", "µ und ä",
                     "µ und ä", "\xB5 und \xE4", "Firmenadresse1=Müller "},
        CodePageCase{"ACharacterOutsideWindows1252", nullptr, "Łódź µ", "?\xF3" "d? \xB5", "?\xF3" "d? \xB5", nullptr}),
    [](const ::testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
