#include "app/startup.h"
#include "conductor_db/sample_database.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QFile>

#include <vector>

namespace zelvik::app {
namespace {

using testing::ProgramTest;

const QString kWeb = QStringLiteral("www.zelvik-software.example");

struct OptionCase {
    const char* section;
    const char* key;
    const char* stored;
    std::int16_t core::ProgramState::*variable;
    std::int16_t expected;
    std::vector<const char*> checkedItems;
    std::vector<const char*> clearedItems;
};

class StartupSettings : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
        storeLanguageWithoutDialog(1);
    }

    bool checked(const char* item) { return form1().controlAs<forms::MenuItem>(QString::fromLatin1(item)).checked(); }
    void startWithOption(const OptionCase& option);
};

struct MissingOrEmpty {
    const char* name;
    bool createEmptyFile;
};

class StartupDefaults : public StartupSettings, public ::testing::WithParamInterface<MissingOrEmpty> {};

TEST_P(StartupDefaults, GiveEveryDefaultAndWriteTheFirstStartKeyAndBothPaths) {
    if (GetParam().createEmptyFile) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    S00_Start_Programminitialisierung();

    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Datenordner, dataFolder());
    EXPECT_EQ(s.INI_Datei, iniPath());
    EXPECT_EQ(s.Suchoption_Wert, 11);
    EXPECT_EQ(s.Firmenlogo_Option, 1);
    EXPECT_EQ(s.Firmenlogo_pfad, inDataFolder("firmlogo.bmp"));
    EXPECT_EQ(s.Firmenadresse_Zeile1, "");
    EXPECT_EQ(s.Firmenadresse_Zeile2, "");
    EXPECT_EQ(s.Firmenadresse_Zeile3, "");
    EXPECT_EQ(s.Sprache_Ausdruck, 1);
    EXPECT_EQ(s.Druckvorschau_Option, 1);
    EXPECT_EQ(s.Tabellenart, 1);
    EXPECT_TRUE(s.Tabellenart_Text.isEmpty());  // set only from a stored number
    EXPECT_EQ(s.Vollbild_Option, 1);
    EXPECT_EQ(s.Einseildatei_pfad, inDataFolder("Einseil1.dat"));
    EXPECT_EQ(s.Seildatei_pfad, defaultDatabasePath());

    EXPECT_EQ(readIni("Seildatei", "Seildatenbanknamepluspfad"), "/opt/zelvik/zelvik60");
    EXPECT_EQ(readIni("Seildatei", "Einseil1_dat"), inDataFolder("Einseil1.dat"));
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), defaultDatabasePath());
    // Defaults that are no paths are not written.
    EXPECT_EQ(readIni("Seildatei", "Suchoption"), "<missing>");
    EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), "<missing>");
    EXPECT_EQ(storedUserSetting("LangId_print"), "<missing>");

    for (const char* item : {"mSuchabfrage_erweitert", "mFirmenlogo_ausgeben", "m_printer_german",
                             "mDruckvorschau_ein", "mVollbildein", "m_userinterface_german"})
        EXPECT_TRUE(checked(item)) << item;
    for (const char* item : {"mSuchabfrage_einfach", "mIn_akt_tab", "mFirmenlogo_nicht_ausgeben",
                             "m_printer_english", "mDruckvorschau_aus", "mVollbildaus", "m_userinterface_english",
                             "m_sprachwahlprogrammstart"})
        EXPECT_FALSE(checked(item)) << item;
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, StartupDefaults,
                         ::testing::Values(MissingOrEmpty{"Missing", false}, MissingOrEmpty{"Empty", true}),
                         [](const auto& info) { return std::string(info.param.name); });

const std::vector<const char*> kSearchItems{"mSuchabfrage_einfach", "mIn_akt_tab", "mSuchabfrage_erweitert"};

const OptionCase kOptionCases[] = {
    {"Seildatei", "Suchoption", "3", &core::ProgramState::Suchoption_Wert, 3, {}, kSearchItems},
    {"Seildatei", "Suchoption", "7", &core::ProgramState::Suchoption_Wert, 7, {}, kSearchItems},
    {"Seildatei", "Suchoption", " 2 ", &core::ProgramState::Suchoption_Wert, 2, {"mIn_akt_tab"},
     {"mSuchabfrage_einfach", "mSuchabfrage_erweitert"}},
    {"Seildatei", "Suchoption", "1", &core::ProgramState::Suchoption_Wert, 1, {"mSuchabfrage_einfach"},
     {"mIn_akt_tab", "mSuchabfrage_erweitert"}},
    {"Seildatei", "Suchoption", "einfach", &core::ProgramState::Suchoption_Wert, 11, {"mSuchabfrage_erweitert"},
     {"mIn_akt_tab", "mSuchabfrage_einfach"}},
    {"Seildatei", "Firmenlogooption", "2", &core::ProgramState::Firmenlogo_Option, 2, {"mFirmenlogo_nicht_ausgeben"},
     {"mFirmenlogo_ausgeben"}},
    {"Plendor", "Druckvorschau", "2", &core::ProgramState::Druckvorschau_Option, 2, {"mDruckvorschau_aus"},
     {"mDruckvorschau_ein"}},
    {"Plendor", "Druckvorschau", "3", &core::ProgramState::Druckvorschau_Option, 3, {},
     {"mDruckvorschau_ein", "mDruckvorschau_aus"}},
    {"Seildatei", "Vollbildmodus", "2", &core::ProgramState::Vollbild_Option, 2, {"mVollbildaus"}, {"mVollbildein"}},
    {"Plendor", "Show_conductor_or_TBB_Tables", "2", &core::ProgramState::Tabellenart, 2, {}, {}},
    {"Plendor", "Show_conductor_or_TBB_Tables", "Stromschienen", &core::ProgramState::Tabellenart, 1, {}, {}},
};

// Starts with the one option stored and checks its value and check marks.
void StartupSettings::startWithOption(const OptionCase& option) {
    app::resetProgram();
    ASSERT_TRUE(QFile::remove(iniPath()) || !QFile::exists(iniPath()));
    writeIni(option.section, option.key, QString::fromUtf8(option.stored));

    S00_Start_Programminitialisierung();

    EXPECT_EQ(core::state().*option.variable, option.expected);
    for (const char* item : option.checkedItems) EXPECT_TRUE(checked(item)) << item;
    for (const char* item : option.clearedItems) EXPECT_FALSE(checked(item)) << item;
}

TEST_F(StartupSettings, StoredOptionsSetTheirValueAndOnlyTheirOwnCheckMarks) {
    for (const OptionCase& option : kOptionCases) {
        SCOPED_TRACE(std::string(option.key) + "=\"" + option.stored + "\"");
        startWithOption(option);
    }
}

TEST_F(StartupSettings, TableKindTextFollowsOnlyANumber) {
    writeIni("Plendor", "Show_conductor_or_TBB_Tables", QStringLiteral("2"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Tabellenart_Text, "2");
    EXPECT_EQ(form1().Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleBusbarTable));

    writeIni("Plendor", "Show_conductor_or_TBB_Tables", QStringLiteral("zwei"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Tabellenart, 1);
    EXPECT_EQ(core::state().Tabellenart_Text, "2");
    EXPECT_EQ(form1().Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleConductorTable));
}

TEST_F(StartupSettings, LogoPathNeedsTwoCharactersAndAddressLinesAreTrimmed) {
    struct Case {
        const char* stored;
        QString expected;
    };
    const Case cases[] = {
        {"C", inDataFolder("firmlogo.bmp")},
        {"   ", inDataFolder("firmlogo.bmp")},
        {"C:", "C:"},
        {"  /srv/logo.bmp ", "/srv/logo.bmp"},
    };
    writeIni("Seildatei", "Firmenadresse1", QStringLiteral("Firma Muster "));
    writeIni("Seildatei", "Firmenadresse3", QStringLiteral("  12345 Stadt "));
    for (const Case& logo : cases) {
        SCOPED_TRACE(logo.stored);
        writeIni("Seildatei", "Firmenlogo", QString::fromUtf8(logo.stored));
        S00_Start_Programminitialisierung();
        EXPECT_EQ(core::state().Firmenlogo_pfad, logo.expected);
        EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), QString::fromUtf8(logo.stored).trimmed());
    }
    EXPECT_EQ(core::state().Firmenadresse_Zeile1, "Firma Muster");
    EXPECT_EQ(core::state().Firmenadresse_Zeile2, "");
    EXPECT_EQ(core::state().Firmenadresse_Zeile3, "12345 Stadt");
}

TEST_F(StartupSettings, PrintLanguageDefaultsToTheInterfaceLanguage) {
    storeLanguageWithoutDialog(2);
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Sprache_Ausdruck, 2);
    EXPECT_TRUE(checked("m_printer_english"));
    EXPECT_FALSE(checked("m_printer_german"));

    storeUserSetting("LangId_print", QStringLiteral("1"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Sprache_Ausdruck, 1);
    EXPECT_TRUE(checked("m_printer_german"));
    EXPECT_FALSE(checked("m_printer_english"));
}

TEST_F(StartupSettings, PathKeysThatCountAsMissingAreReplacedAndWrittenBack) {
    for (const char* stored : {"", "   ", "Kein Eintrag gefunden", "Kein Eintrag gefunden (alt)"}) {
        SCOPED_TRACE(std::string("\"") + stored + "\"");
        writeIni("Seildatei", "Seildatenbankaccess", QString::fromUtf8(stored));
        writeIni("Seildatei", "Einseil1_dat", QString::fromUtf8(stored));
        writeIni("Seildatei", "Seildatenbanknamepluspfad", QString::fromUtf8(stored));
        S00_Start_Programminitialisierung();
        EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
        EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), defaultDatabasePath());
        EXPECT_EQ(readIni("Seildatei", "Einseil1_dat"), inDataFolder("Einseil1.dat"));
        EXPECT_EQ(readIni("Seildatei", "Seildatenbanknamepluspfad"), "/opt/zelvik/zelvik60");
    }
}

TEST_F(StartupSettings, PresentPathKeysAreUsedAndLeftAsTheyAre) {
    const QString otherDatabase = inDataFolder("andere.db");
    conductor_db::createSampleDatabase(otherDatabase);
    writeIni("Seildatei", "Seildatenbankaccess", QStringLiteral(" ") + otherDatabase + QStringLiteral(" "));
    writeIni("Seildatei", "Einseil1_dat", QStringLiteral("X"));
    writeIni("Seildatei", "Seildatenbanknamepluspfad", QStringLiteral("kein Eintrag gefunden"));

    S00_Start_Programminitialisierung();

    EXPECT_EQ(core::state().Seildatei_pfad, otherDatabase);
    EXPECT_EQ(core::state().Einseildatei_pfad, "X");
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), otherDatabase);
    EXPECT_EQ(readIni("Seildatei", "Einseil1_dat"), "X");
    EXPECT_EQ(readIni("Seildatei", "Seildatenbanknamepluspfad"), "kein Eintrag gefunden");
}

TEST_F(StartupSettings, TheSavedPrinterBecomesCurrentWhenItIsInstalled) {
    printers.names = {QStringLiteral("Buero Laser"), QStringLiteral("Etiketten")};
    printers.defaultName = QStringLiteral("Buero Laser");
    writeIni("Printer", "DeviceName", QStringLiteral("etiketten"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(printing::currentPrinterName(), "Etiketten");

    printing::resetCurrentPrinter();
    writeIni("Printer", "DeviceName", QStringLiteral("Keller"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(printing::currentPrinterName(), "Buero Laser");
}

TEST_F(StartupSettings, StoredNumbersAreReadInTheUsersNumberFormat) {
    system.localeTexts[system::locale_info::DecimalSeparator] = QStringLiteral(",");
    system.localeTexts[system::locale_info::GroupSeparator] = QStringLiteral(".");
    writeIni("Seildatei", "Suchoption", QStringLiteral("1,5"));
    writeIni("Seildatei", "Vollbildmodus", QStringLiteral("2,5"));

    S00_Start_Programminitialisierung();

    // A half goes to the even neighbour.
    EXPECT_EQ(core::state().Suchoption_Wert, 2);
    EXPECT_EQ(core::state().Vollbild_Option, 2);
    EXPECT_TRUE(checked("mIn_akt_tab"));
}

// Damaged values fall back to their defaults and start-up lists the tables.
TEST_F(StartupSettings, OptionsBeyondSixteenBitsOrOfAnUnknownTableKindFallBackAndStartUpGoesOn) {
    const OptionCase cases[] = {
        {"Seildatei", "Suchoption", "70000", &core::ProgramState::Suchoption_Wert, 11, {"mSuchabfrage_erweitert"},
         {"mIn_akt_tab", "mSuchabfrage_einfach"}},
        {"Seildatei", "Firmenlogooption", "-40000", &core::ProgramState::Firmenlogo_Option, 1,
         {"mFirmenlogo_ausgeben"}, {"mFirmenlogo_nicht_ausgeben"}},
        {"Plendor", "Druckvorschau", "1e308", &core::ProgramState::Druckvorschau_Option, 1, {"mDruckvorschau_ein"},
         {"mDruckvorschau_aus"}},
        {"Seildatei", "Vollbildmodus", "40000", &core::ProgramState::Vollbild_Option, 1, {"mVollbildein"},
         {"mVollbildaus"}},
        {"Plendor", "Show_conductor_or_TBB_Tables", "99999999999", &core::ProgramState::Tabellenart, 1, {}, {}},
        {"Plendor", "Show_conductor_or_TBB_Tables", "3", &core::ProgramState::Tabellenart, 1, {}, {}},
        {"Plendor", "Show_conductor_or_TBB_Tables", "-1", &core::ProgramState::Tabellenart, 1, {}, {}},
        {"Plendor", "Show_conductor_or_TBB_Tables", "0", &core::ProgramState::Tabellenart, 1, {}, {}},
    };
    for (const OptionCase& option : cases) {
        SCOPED_TRACE(std::string(option.key) + "=\"" + option.stored + "\"");
        startWithOption(option);
        EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
        EXPECT_EQ(form1().Option1(1).caption(), QString::fromUtf8(conductor_db::kSampleConductorTable));
        EXPECT_TRUE(form1().Option1(1).visible());
        EXPECT_EQ(readIni(option.section, option.key), QString::fromUtf8(option.stored)) << "the value stays stored";
    }
}

TEST_F(StartupSettings, TableKindTextOfAnUnknownKindIsThatOfConductorTables) {
    writeIni("Plendor", "Show_conductor_or_TBB_Tables", QStringLiteral("3"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Tabellenart_Text, "1");

    writeIni("Plendor", "Show_conductor_or_TBB_Tables", QStringLiteral("70000"));
    S00_Start_Programminitialisierung();
    EXPECT_EQ(core::state().Tabellenart_Text, "1") << "a number beyond 16 bits leaves the text as it was";
}

TEST_F(StartupSettings, APrintLanguageThatCannotBeReadIsTheInterfaceLanguage) {
    storeLanguageWithoutDialog(2);
    for (const char* stored : {"Deutsch", "70000", "1e308"}) {
        SCOPED_TRACE(stored);
        app::resetProgram();
        storeUserSetting("LangId_print", QString::fromUtf8(stored));

        S00_Start_Programminitialisierung();

        EXPECT_EQ(core::state().Sprache_Ausdruck, 2);
        EXPECT_TRUE(checked("m_printer_english"));
        EXPECT_EQ(core::state().Druckvorschau_Option, 1) << "start-up went on";
        EXPECT_EQ(storedUserSetting("LangId_print"), QString::fromUtf8(stored)) << "nothing is written back";
    }
}

// Other programs read the settings file in the Windows code page.
TEST_F(StartupSettings, KeysWrittenAtStartLeaveTheOtherLinesOfAWindowsFileByteForByte) {
    const QByteArray windowsText = "[Seildatei]\r\nFirmenadresse1=M\xFCller & S\xF6hne\r\n"
                                   "[Seildaten]\r\nBezeichnung1=Stra\xDF" "e\r\n";
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(windowsText);
    }

    S00_Start_Programminitialisierung();

    EXPECT_EQ(core::state().Firmenadresse_Zeile1, QString::fromUtf8("Müller & Söhne"));
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    EXPECT_TRUE(after.startsWith("[Seildatei]\r\nFirmenadresse1=M\xFCller & S\xF6hne\r\n"));
    EXPECT_TRUE(after.endsWith("[Seildaten]\r\nBezeichnung1=Stra\xDF" "e\r\n"));
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), defaultDatabasePath());
}

}  // namespace
}  // namespace zelvik::app
