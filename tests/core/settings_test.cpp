#include "core/program_state.h"
#include "core/settings.h"
#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"
#include "platform/profile/user_settings.h"
#include "support/fake_system.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace zelvik::core::settings {
namespace {

class Settings : public ::testing::Test {
protected:
    Settings() {
        resetState();
        state().Datenordner = system_.dataFolder + QStringLiteral("/Zelvik V.6.1");
        state().INI_Datei = state().Datenordner + QStringLiteral("/flb_8261.ini");
        QDir().mkpath(state().Datenordner);
    }
    ~Settings() override {
        resetState();
        setCurrentNumberFormat(NumberFormat{});
    }

    void iniHolds(const QByteArray& content) {
        QFile file(state().INI_Datei);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray iniBytes() const {
        QFile file(state().INI_Datei);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static std::optional<int> errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const NumberedError& error) {
            return error.number();
        }
        return std::nullopt;
    }

    testing::FakeSystem system_;
};

TEST_F(Settings, KeyTableNamesEveryKeyWithItsSectionAndReadDefault) {
    const struct {
        IniKey key;
        const char* section;
        const char* name;
        const char* readDefault;
    } expected[] = {
        {IniKey::Seildatenbanknamepluspfad, "Seildatei", "Seildatenbanknamepluspfad", "Kein Eintrag gefunden"},
        {IniKey::Suchoption, "Seildatei", "Suchoption", "Kein Eintrag gefunden"},
        {IniKey::Firmenlogooption, "Seildatei", "Firmenlogooption", "Kein Eintrag gefunden"},
        {IniKey::Firmenlogo, "Seildatei", "Firmenlogo", ""},
        {IniKey::Firmenadresse1, "Seildatei", "Firmenadresse1", ""},
        {IniKey::Firmenadresse2, "Seildatei", "Firmenadresse2", ""},
        {IniKey::Firmenadresse3, "Seildatei", "Firmenadresse3", ""},
        {IniKey::Vollbildmodus, "Seildatei", "Vollbildmodus", ""},
        {IniKey::Einseil1_dat, "Seildatei", "Einseil1_dat", "Kein Eintrag gefunden"},
        {IniKey::Seildatenbankaccess, "Seildatei", "Seildatenbankaccess", "Kein Eintrag gefunden"},
        {IniKey::Druckvorschau, "Plendor", "Druckvorschau", ""},
        {IniKey::Show_conductor_or_TBB_Tables, "Plendor", "Show_conductor_or_TBB_Tables", ""},
        {IniKey::DeviceName, "Printer", "DeviceName", ""},
    };
    for (const auto& e : expected) {
        const IniKeySpec& s = spec(e.key);
        EXPECT_STREQ(s.section, e.section);
        EXPECT_STREQ(s.name, e.name);
        EXPECT_STREQ(s.readDefault, e.readDefault);
        EXPECT_EQ(readIni(e.key), QString::fromUtf8(e.readDefault)) << e.name;
    }
    EXPECT_STREQ(spec(UserKey::LangId).name, "LangId");
    EXPECT_STREQ(spec(UserKey::LangId_print).name, "LangId_print");
    EXPECT_STREQ(spec(UserKey::ShowDialog).name, "ShowDialog");
}

TEST_F(Settings, MissingMeansEmptyOrBeginningWithTheDefaultText) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"   ", true},
        {"Kein Eintrag gefunden", true},
        {"  Kein Eintrag gefunden/old", true},
        {"kein Eintrag gefunden", false},
        {"Kein Eintrag", false},
        {"x", false},
        {"/data/seildat60.mdb", false},
    };
    for (const auto& [value, missing] : cases) EXPECT_EQ(countsAsMissing(QString::fromUtf8(value)), missing) << value;
}

struct OptionCase {
    const char* stored;  // nullptr: no key
    bool commaLocale;
    std::int16_t value;
    bool wasNumber;
};

TEST_F(Settings, OptionValuesAreSixteenBitNumbersOrTheirDefault) {
    const OptionCase cases[] = {
        {nullptr, false, 11, false},  {"11", false, 11, true},        {"abc", false, 11, false},
        {" 2 ", false, 2, true},      {"7", false, 7, true},          {"", false, 11, false},
        {"2.5", false, 2, true},      {"1,5", true, 2, true},         {"1,5", false, 15, true},
        {"-3", false, -3, true},      {"1e3", false, 1000, true},     {"32767", false, 32767, true},
        {"-32768", false, -32768, true},
        // Numbers beyond 16 bits or beyond any number count as missing.
        {"40000", false, 11, false},  {"32767.5", false, 11, false},  {"-32769", false, 11, false},
        {"99999999999", false, 11, false}, {"1e308", false, 11, false}, {"1e999", false, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no key)");
        setCurrentNumberFormat(c.commaLocale ? NumberFormat{QLatin1Char(','), QLatin1Char('.')} : NumberFormat{});
        iniHolds(c.stored ? QByteArray("[Seildatei]\nSuchoption=") + c.stored + "\n" : QByteArray("[Seildatei]\n"));
        const OptionValue option = readOption(IniKey::Suchoption);
        EXPECT_EQ(option.value, c.value);
        EXPECT_EQ(option.wasNumber, c.wasNumber);
    }
}

TEST_F(Settings, EveryOptionHasItsOwnDefault) {
    const std::pair<IniKey, std::int16_t> defaults[] = {
        {IniKey::Suchoption, 11},   {IniKey::Firmenlogooption, 1},          {IniKey::Vollbildmodus, 1},
        {IniKey::Druckvorschau, 1}, {IniKey::Show_conductor_or_TBB_Tables, 1},
    };
    for (const auto& [key, value] : defaults) {
        EXPECT_EQ(readOption(key).value, value) << spec(key).name;
        EXPECT_FALSE(readOption(key).wasNumber);
    }
    EXPECT_FALSE(QFile::exists(state().INI_Datei));
}

TEST_F(Settings, MissingPathsAreReplacedAndWrittenBack) {
    const QString fallback = state().Datenordner + QStringLiteral("/seildat60.mdb");
    const struct {
        const char* stored;
        const char* result;  // nullptr: the default path
    } cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"    ", nullptr},
        {"Kein Eintrag gefunden", nullptr},
        {"Kein Eintrag gefunden (alt)", nullptr},
        {"x", "x"},
        {"  /srv/leiter.mdb  ", "/srv/leiter.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no key)");
        iniHolds(c.stored ? QByteArray("[Seildatei]\nSeildatenbankaccess=") + c.stored + "\n" : QByteArray());
        const QString expected = c.result ? QString::fromUtf8(c.result) : fallback;
        EXPECT_EQ(readPathOrWriteDefault(IniKey::Seildatenbankaccess, fallback), expected);
        const QByteArray stored = c.result ? QByteArray(c.stored) : fallback.toUtf8();
        EXPECT_EQ(iniBytes(), "[Seildatei]\nSeildatenbankaccess=" + stored + "\n");
    }
}

TEST_F(Settings, WithoutTheDataFolderPathsFallBackAndNothingIsWritten) {
    state().Datenordner = system_.dataFolder + QStringLiteral("/missing");
    state().INI_Datei = state().Datenordner + QStringLiteral("/flb_8261.ini");
    const QString fallback = state().Datenordner + QStringLiteral("/Einseil1.dat");
    EXPECT_EQ(readPathOrWriteDefault(IniKey::Einseil1_dat, fallback), fallback);
    EXPECT_FALSE(QFile::exists(state().INI_Datei));
    EXPECT_FALSE(writeIni(IniKey::Suchoption, QStringLiteral("1")));
}

TEST_F(Settings, LogoPathNeedsTwoCharacters) {
    const QString fallback = state().Datenordner + QStringLiteral("/firmlogo.bmp");
    const std::pair<const char*, const char*> cases[] = {
        {"", nullptr}, {"a", nullptr}, {" a ", nullptr}, {"ab", "ab"}, {" /logo.bmp ", "/logo.bmp"},
    };
    for (const auto& [stored, result] : cases) {
        iniHolds(QByteArray("[Seildatei]\nFirmenlogo=") + stored + "\n");
        EXPECT_EQ(readLogoPath(), result ? QString::fromUtf8(result) : fallback) << stored;
    }
    EXPECT_EQ(iniBytes(), QByteArray("[Seildatei]\nFirmenlogo= /logo.bmp \n"));
}

TEST_F(Settings, AddressLinesAreTrimmed) {
    iniHolds("[Seildatei]\nFirmenadresse1=Kabelwerk Nord \nFirmenadresse3=\n");
    EXPECT_EQ(readAddressLine(IniKey::Firmenadresse1), QStringLiteral("Kabelwerk Nord"));
    EXPECT_EQ(readAddressLine(IniKey::Firmenadresse2), QString());
    EXPECT_EQ(readAddressLine(IniKey::Firmenadresse3), QString());
}

TEST_F(Settings, FlagsAreNumbersOrTheWordsTrueAndFalse) {
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"-1", -1}, {"1", -1}, {"0", 0}, {"2", -1}, {"0.0", 0}, {"True", -1}, {"FALSE", 0}, {" true ", -1},
        {"yes", std::nullopt}, {"", std::nullopt}, {"Wahr", std::nullopt},
    };
    for (const auto& [text, flag] : cases) {
        SCOPED_TRACE(text);
        if (flag) {
            EXPECT_EQ(textToFlag(QString::fromUtf8(text)), *flag);
        } else {
            EXPECT_EQ(errorOf([t = text] { textToFlag(QString::fromUtf8(t)); }), 13);
        }
    }
}

TEST_F(Settings, PerUserValuesLiveUnderTheExecutableName) {
    EXPECT_EQ(readInterfaceLanguage(), 1);
    EXPECT_EQ(readShowDialogFlag(), -1);
    EXPECT_EQ(readPrintLanguage(2), 2);
    EXPECT_EQ(readPrintLanguage(7), 7);

    ASSERT_TRUE(writeUserSetting(UserKey::LangId, QStringLiteral("2")));
    ASSERT_TRUE(writeUserSetting(UserKey::ShowDialog, QStringLiteral("0")));
    ASSERT_TRUE(writeUserSetting(UserKey::LangId_print, QStringLiteral("1")));
    EXPECT_EQ(readInterfaceLanguage(), 2);
    EXPECT_EQ(readShowDialogFlag(), 0);
    EXPECT_EQ(readPrintLanguage(2), 1);
    EXPECT_EQ(profile::GetSetting(QStringLiteral("zelvik60"), QStringLiteral("MultiLang"), QStringLiteral("LangId"), {}),
              QStringLiteral("2"));
}

TEST_F(Settings, PerUserValuesThatCannotBeReadGiveTheirDefault) {
    const char* const damaged[] = {"Deutsch", "abc", "70000", "-32769", "1e308", "1e999", ""};
    for (const char* value : damaged) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(writeUserSetting(UserKey::LangId, QString::fromUtf8(value)));
        ASSERT_TRUE(writeUserSetting(UserKey::LangId_print, QString::fromUtf8(value)));
        ASSERT_TRUE(writeUserSetting(UserKey::ShowDialog, QString::fromUtf8(value)));
        EXPECT_EQ(readInterfaceLanguage(), 1);
        EXPECT_EQ(readPrintLanguage(2), 2);
        EXPECT_EQ(readShowDialogFlag(), -1);
    }
    // A number that fits stays what it is, known language or not.
    writeUserSetting(UserKey::LangId, QStringLiteral("5"));
    EXPECT_EQ(readInterfaceLanguage(), 5);
}

}  // namespace
}  // namespace zelvik::core::settings
