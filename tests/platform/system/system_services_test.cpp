#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"
#include "platform/system/system_services.h"
#include "support/fake_system.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace zelvik::system {
namespace {

TEST(SystemServices, DataFolderFollowsTheXdgRule) {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(services().commonDataFolder(), data);
    qputenv("XDG_DATA_HOME", "");
    EXPECT_EQ(services().commonDataFolder(), qEnvironmentVariable("HOME") + QStringLiteral("/.local/share"));
    qputenv("XDG_DATA_HOME", data.toUtf8());
}

TEST(SystemServices, RunningSystemAnswers) {
    EXPECT_EQ(services().osMajorVersion(), 10);
    EXPECT_EQ(services().executableName(), QStringLiteral("test_platform_system"));
    EXPECT_EQ(applicationName(), QStringLiteral("test_platform_system"));
    EXPECT_FALSE(services().programFolder().isEmpty());
    EXPECT_EQ(services().localeInfo(services().userDefaultLocale(), 999), QString());
    EXPECT_FALSE(localeDecimalSeparator().isEmpty());
    const QSize screen = services().screenSizeTwips();
    EXPECT_GT(screen.width(), 0);
    EXPECT_EQ(screen.width() % 15, 0);
}

TEST(SystemServices, FakeReplacesEveryAnswerAndGoesAway) {
    {
        testing::FakeSystem fake;
        fake.executable = QStringLiteral("zelvik60.exe");
        fake.osVersion = 4;
        fake.localeTexts[locale_info::DecimalSeparator] = QStringLiteral(",");
        EXPECT_EQ(&services(), &fake);
        EXPECT_EQ(applicationName(), QStringLiteral("zelvik60"));
        EXPECT_EQ(services().osMajorVersion(), 4);
        EXPECT_EQ(localeDecimalSeparator(), QStringLiteral(","));
        EXPECT_EQ(services().commonDataFolder(), qEnvironmentVariable("XDG_DATA_HOME"));
    }
    EXPECT_EQ(services().osMajorVersion(), 10);
    EXPECT_EQ(applicationName(), QStringLiteral("test_platform_system"));
}

TEST(SystemServices, TheDateSeparatorIsTheLocalesOrASlash) {
    EXPECT_FALSE(localeDateSeparator().isEmpty());
    testing::FakeSystem fake;
    fake.localeTexts[locale_info::DateSeparator] = QStringLiteral(".");
    EXPECT_EQ(localeDateSeparator(), QStringLiteral("."));
    fake.localeTexts.erase(locale_info::DateSeparator);
    EXPECT_EQ(localeDateSeparator(), QStringLiteral("/"));
}

TEST(SystemServices, LocaleSeparatorsDriveEveryConversion) {
    testing::FakeSystem fake;
    fake.localeTexts = {{locale_info::DecimalSeparator, QStringLiteral(",")},
                        {locale_info::GroupSeparator, QStringLiteral(".")}};
    applyLocaleNumberFormat();
    EXPECT_EQ(CDbl(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(singleToText(2.5f), QStringLiteral("2,5"));

    fake.localeTexts = {{locale_info::DecimalSeparator, QStringLiteral(".")},
                        {locale_info::GroupSeparator, QStringLiteral(",")}};
    applyLocaleNumberFormat();
    EXPECT_EQ(CDbl(QStringLiteral("1,234.5")), 1234.5);
    EXPECT_EQ(singleToText(2.5f), QStringLiteral("2.5"));
}

}  // namespace
}  // namespace zelvik::system
