/*
 * Checks the per-user settings store, an INI file in a folder named after the application below
 * the user's config folder. `SaveSetting` creates the store on first use, and `GetSetting` gives
 * the caller's default for whatever it does not find. The tests look at the real path taken from
 * XDG_CONFIG_HOME, and several need that folder to hold no store when they start.
 */
#include "platform/profile/user_settings.h"

#include "support/large_files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zelvik::profile {
namespace {

// Application and section used throughout; the application name is also the folder name in the
// path.
const QString app = QStringLiteral("zelvik60");
const QString section = QStringLiteral("MultiLang");

// An empty XDG_CONFIG_HOME counts as unset and leads to .config in the home folder.
TEST(UserSettings, LiveUnderTheConfigFolderOfTheApplication) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(userSettingsPath(app), config + QStringLiteral("/zelvik60/user-settings.ini"));

    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(userSettingsPath(app), qEnvironmentVariable("HOME") + QStringLiteral("/.config/zelvik60/user-settings.ini"));
    // The variable belongs to the whole process, so it is put back for the tests that follow. The
    // check before it is an EXPECT, which does not leave the test early and skip this line.
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
}

// Covers a missing store, then a store without the key, then another application. The first read
// must not create the file.
TEST(UserSettings, MissingKeyOrStoreGivesTheDefault) {
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("LangId"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(userSettingsPath(app)));
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("LangId"), QStringLiteral("2")));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("ShowDialog"), QStringLiteral("True")), QStringLiteral("True"));
    EXPECT_EQ(GetSetting(QStringLiteral("other"), section, QStringLiteral("LangId"), QStringLiteral("1")), QStringLiteral("1"));
}

TEST(UserSettings, SaveCreatesTheStoreAndReadsMatchWithoutCase) {
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("LangId"), QStringLiteral("2")));
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("ShowDialog"), QStringLiteral("0")));
    // Replaces the "LangId" line saved first, since names match without regard to case; the reads
    // below therefore give 1 and leave "ShowDialog" at 0.
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("langid"), QStringLiteral("1")));
    EXPECT_EQ(GetSetting(app, QStringLiteral("MULTILANG"), QStringLiteral("LANGID"), QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("ShowDialog"), QStringLiteral("x")), QStringLiteral("0"));
}

// At 700 characters the value is longer than the 511 that `readProfileString` delivers, so the
// store must not be read with that limit.
TEST(UserSettings, LongValuesArriveWhole) {
    const QString value(700, QLatin1Char('v'));
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("Long"), value));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("Long"), QString()), value);
}

// Only the settings file is read by the platform's programs in their code page.
TEST(UserSettings, StayUtf8) {
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("Name"), QStringLiteral("Müller µ")));
    QFile store(userSettingsPath(app));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    // Compares the whole file, so a "LangId" left over from another test would make this fail.
    EXPECT_EQ(store.readAll(), QByteArray("[MultiLang]\nName=Müller µ\n"));
}

TEST(UserSettings, SaveFailsWhenTheFolderCannotBeMade) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Creates just the parent folder, because the config path itself must be free for the file
    // that blocks it.
    QDir().mkpath(QFileInfo(config).absolutePath());
    QFile blocker(config);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_FALSE(SaveSetting(app, section, QStringLiteral("LangId"), QStringLiteral("2")));
}

// A store too large to be one reads as missing, every value its default, and stays as it is.
TEST(UserSettings, AStoreTooLargeReadsAsMissingAndIsNotWritten) {
    // Saves a real value first: returning 1 rather than the stored 2 proves that the oversized
    // store was not read.
    ASSERT_TRUE(SaveSetting(app, section, QStringLiteral("LangId"), QStringLiteral("2")));
    testing::growSparse(userSettingsPath(app));

    EXPECT_EQ(GetSetting(app, section, QStringLiteral("LangId"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_FALSE(SaveSetting(app, section, QStringLiteral("ShowDialog"), QStringLiteral("0")));

    QFile store(userSettingsPath(app));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.size(), testing::kTwentyMiB);
    // The first 21 bytes are the header with 12 and the "LangId" line with 9, both counted with
    // their line breaks; they must be as saved before the file grew.
    EXPECT_EQ(store.read(21), QByteArray("[MultiLang]\nLangId=2\n"));
}

}  // namespace
}  // namespace zelvik::profile
