/*
 * Runs the program's start-up on a sample database with the system version, the stored language
 * and the locale replaced, then checks how far it got. A version outside the range must end the
 * run by an exception, with a message box for languages 1 and 2 and none for language 5. A version
 * inside it must get through to the database, the language texts and the main window. Program
 * state, ini file and window outlive a single start-up, so some tests reset them between cases and
 * others set values beforehand that start-up has to overwrite.
 */
#include "app/startup.h"
#include "app/version_gate.h"
#include "conductor_db/sample_database.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"
#include "platform/db/database.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QFile>

namespace zelvik::app {
namespace {

using testing::ProgramTest;

const QString kGermanRefusal = QStringLiteral(
    "Das Programm ist auf den Betriebsystemen\r\n"
    "Microsoft Windows 8 / 8.1 / 10 / 11 lauffähig !\r\n"
    "\r\n"
    "Das aktuelle Betriebssystem entspricht keinem dieser Systeme\r\n"
    "das Programm kann daher nicht ordnungsgemäß ausgeführt werden.\r\n"
    "\r\n"
    "Bitte fragen Sie beim Programmhersteller unter Angabe ihres \r\n"
    "Betriebssystemes um ein Update nach!\r\n"
    "Kontakt unter: www.zelvik-software.example\r\n");

const QString kEnglishRefusal = QStringLiteral(
    "The application runs on the systems:\r\n"
    "Microsoft Windows 8 / 8.1 / 10 / 11 \r\n"
    "\r\n"
    "The currently used systems is none of the above\r\n"
    "the application can not be started.\r\n"
    "\r\n"
    "Please contact: www.zelvik-software.example\r\n"
    "for an Update !\r\n");

// Gives each test a sample database at the default path, where a start-up without another stored
// path is expected to find it.
class StartupGate : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
    }
};

// The version goes into system.osVersion and the language into the stored setting; passes tells
// whether start-up must run to its end or throw.
struct GateCase {
    std::int32_t version;
    std::int16_t language;
    bool passes;
};

TEST_F(StartupGate, AdmitsVersionsFiveToElevenAndRefusesOthersWithTheirText) {
    // Versions 4 and 12 lie just outside the range, 5 and 11 on its edges, so a bound that is off
    // by one fails a case. Both refused edges are tried in both languages because the expected box
    // text depends on the language.
    const GateCase cases[] = {
        {4, 1, false}, {12, 1, false}, {4, 2, false}, {12, 2, false}, {0, 2, false},
        {5, 1, true},  {6, 2, true},   {10, 1, true}, {11, 2, true},
    };
    for (const GateCase& gate : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << gate.version << ", language " << gate.language);
        // A refused case leaves its first-start key in the ini file and a passing one leaves
        // filled state. Both are cleared first, or the checks for a missing key and an empty title
        // could see leftovers of the case before.
        app::resetProgram();
        QFile::remove(iniPath());
        storeLanguageWithoutDialog(gate.language);
        system.osVersion = gate.version;

        if (gate.passes) {
            S00_Start_Programminitialisierung();
            EXPECT_EQ(core::state().Windows_Hauptversion, QString::number(gate.version));
            EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
            continue;
        }
        // Scripted for refused cases only, since a passing one has already gone on to the next
        // round. Version 4 with language 1 expects the German text, version 12 with language 2 the
        // English one.
        testing::MessageBoxScript boxes;
        boxes.expect(gate.language == 1 ? kGermanRefusal : kEnglishRefusal, dialogs::box::Critical,
                     dialogs::applicationTitle, dialogs::box::AnswerOk);
        testing::ProgramEndObserver end;
        // The end of the program arrives here as an exception, so the loop can go on with the next
        // case.
        EXPECT_THROW(S00_Start_Programminitialisierung(), ProgramEnded);
        // Only the first-start key has been written by then.
        EXPECT_EQ(readIni("Seildatei", "Seildatenbanknamepluspfad"), "/opt/zelvik/zelvik60");
        EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), "<missing>");
        // The empty title shows that the refusal comes before the language texts are set.
        EXPECT_EQ(core::state().Programmtitel, "");
    }
}

TEST_F(StartupGate, WithoutAKnownLanguageTheGateRefusesSilently) {
    storeLanguageWithoutDialog(5);
    // Version 12 is refused as in the table above, but language 5 has no text, so no box is
    // scripted and just the single end of the program is checked.
    system.osVersion = 12;
    testing::ProgramEndObserver end;
    EXPECT_THROW(S00_Start_Programminitialisierung(), ProgramEnded);
    EXPECT_EQ(end.calls(), 1);
}

TEST_F(StartupGate, WithoutAKnownLanguageStartUpLeavesTheLanguageTextsUnset) {
    storeLanguageWithoutDialog(5);
    // With language 1 a comma gives the setting 1. Here it has to stay 0, so the unknown language
    // decides and not the separator.
    system.localeTexts[system::locale_info::DecimalSeparator] = QStringLiteral(",");

    S00_Start_Programminitialisierung();

    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Sprache_Benutzeroberflaeche, 5);
    EXPECT_EQ(s.Programmtitel, "");
    EXPECT_EQ(s.Programmname, "");
    EXPECT_EQ(s.Dezimaltrenner, 0);
    EXPECT_EQ(form1().Bezeichnung57.caption(), "Seildaten");  // as designed
    // An unknown language does not keep the database from being listed: the first button still
    // names the sample table.
    EXPECT_EQ(form1().Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleConductorTable));
}

TEST_F(StartupGate, RunStateLanguageTextsAndWindowSetUp) {
    struct Case {
        std::int16_t language;
        const char* title;
        const char* name;
        const char* titleLabel;
    };
    const Case cases[] = {
        {1, "Seil- und Stromschienen-Datenbank", "Plendor V.6.1", "Seildaten"},
        {2, "Conductor Database", "Zelvik V.6.1", "Conductor data"},
    };
    // There is no reset between the two rounds, so the English start-up begins with the German
    // texts in place and must replace them.
    for (const Case& language : cases) {
        SCOPED_TRACE(language.language);
        storeLanguageWithoutDialog(language.language);
        core::ProgramState& s = core::state();
        // These values and the tab differ from what is expected after start-up, so the checks
        // below fail if start-up leaves one of them alone.
        s.Passwortschutz_aus = core::flag::True;
        s.Blaettern_aktiv = core::flag::False;
        s.Druckmodus = 4;
        s.Passwort_aktion = 3;
        form1().SSTab3.setTab(2);

        S00_Start_Programminitialisierung();

        EXPECT_EQ(s.Programmtitel, QString::fromUtf8(language.title));
        EXPECT_EQ(s.Programmname, QString::fromUtf8(language.name));
        EXPECT_EQ(s.Versionstext, "Version 6.1");
        EXPECT_EQ(s.Compilierungsdatum, "12.08.2026");
        EXPECT_EQ(s.Abfragetabelle_name, "Suchergebnis / Query result");
        EXPECT_EQ(s.Passwortschutz_aus, core::flag::False);
        EXPECT_EQ(s.Blaettern_aktiv, core::flag::True);
        EXPECT_EQ(s.Druckmodus, 0);
        EXPECT_EQ(s.Passwort_aktion, 0);
        EXPECT_EQ(form1().caption(), QString::fromUtf8(language.title));
        EXPECT_EQ(form1().Bezeichnung57.caption(), QString::fromUtf8(language.titleLabel));
        EXPECT_EQ(form1().SSTab3.tab(), 0);
        EXPECT_EQ(form1().Picture1.left(), 0);
        EXPECT_EQ(form1().Picture1.top(), 0);
    }
}

TEST_F(StartupGate, DecimalSeparatorOfTheLocaleDecidesTheSettingAndTheConversions) {
    struct Case {
        const char* separator;
        std::int16_t language;
        std::int16_t expected;
    };
    // A comma gives 1 with language 1 and a point gives 2 with language 2. A semicolon matches
    // neither and gives 0, as does a comma under the unknown language 5.
    const Case cases[] = {{",", 1, 1}, {".", 2, 2}, {";", 1, 0}, {",", 5, 0}};
    for (const Case& locale : cases) {
        SCOPED_TRACE(::testing::Message() << locale.separator << " language " << locale.language);
        app::resetProgram();
        storeLanguageWithoutDialog(locale.language);
        system.localeTexts[system::locale_info::DecimalSeparator] = QString::fromLatin1(locale.separator);
        system.localeTexts[system::locale_info::GroupSeparator] = QStringLiteral(" ");

        S00_Start_Programminitialisierung();

        EXPECT_EQ(core::state().Dezimaltrenner, locale.expected);
        // The number format follows the locale even where the setting stays 0, as with the
        // semicolon or language 5.
        EXPECT_EQ(currentNumberFormat().decimalSeparator, QLatin1Char(locale.separator[0]));
    }
    // Relies on the last case having left the comma as separator; ending the table with another
    // one would change how this text is read.
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("2,5")), 2.5);
}

TEST_F(StartupGate, ASecondRunTakesTheNewDatabaseAndReadsEverySettingAgain) {
    storeLanguageWithoutDialog(1);
    S00_Start_Programminitialisierung();
    ASSERT_EQ(form1().Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleConductorTable));
    // Full screen is ticked after the first run, so the later change to mVollbildaus shows that
    // the ini file was read again.
    EXPECT_TRUE(form1().mVollbildein.checked());

    // What the database-path dialog does before it runs start-up again.
    const QString otherDatabase = inDataFolder("neu.db");
    {
        // The block ends the life of the Database object before start-up opens the same file.
        db::Database database = db::Database::create(otherDatabase);
        conductor_db::createSeiltabelle(database, QStringLiteral("NEUE LEITER"));
    }
    core::state().Seildatei_pfad = otherDatabase;
    writeIni("Seildatei", "Seildatenbankaccess", otherDatabase);
    // The value 2 must tick mVollbildaus, and Suchoption 1 must tick mSuchabfrage_einfach, with
    // the counterpart of each cleared.
    writeIni("Seildatei", "Vollbildmodus", QStringLiteral("2"));
    writeIni("Seildatei", "Suchoption", QStringLiteral("1"));
    core::state().Passwortschutz_aus = core::flag::True;
    form1().SSTab3.setTab(1);

    S00_Start_Programminitialisierung();

    EXPECT_EQ(core::state().Seildatei_pfad, otherDatabase);
    EXPECT_EQ(form1().Option1(1).caption(), "NEUE LEITER");
    // The new file holds a single table, so the second button must be hidden.
    EXPECT_TRUE(form1().Option1(1).visible());
    EXPECT_FALSE(form1().Option1(2).visible());
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::False);
    EXPECT_EQ(form1().SSTab3.tab(), 0);
    EXPECT_TRUE(form1().mVollbildaus.checked());
    EXPECT_FALSE(form1().mVollbildein.checked());
    EXPECT_TRUE(form1().mSuchabfrage_einfach.checked());
    EXPECT_FALSE(form1().mSuchabfrage_erweitert.checked());
}

}  // namespace
}  // namespace zelvik::app
