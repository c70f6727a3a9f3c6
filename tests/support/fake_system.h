#pragma once

#include "platform/system/system_services.h"

#include <QStringList>

#include <map>

namespace zelvik::testing {

// System services with every answer fixed by the test. Constructing one
// installs it; its end puts the previous services back. The data folder
// starts as the running system's (the test's own temporary folder).
class FakeSystem : public system::SystemServices {
public:
    FakeSystem();
    ~FakeSystem() override;
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    QString dataFolder;
    QString folder = QStringLiteral("/opt/zelvik");
    // At first the running system's (in the test's own temporary home).
    QString documents;
    QString home;
    QString executable = QStringLiteral("zelvik60");
    std::int32_t osVersion = 10;
    std::int32_t locale = system::locale_info::UserDefaultLocale;
    std::map<std::int32_t, QString> localeTexts{{system::locale_info::DecimalSeparator, QStringLiteral(".")},
                                               {system::locale_info::GroupSeparator, QStringLiteral(",")}};
    QSize screen{1920 * 15, 1080 * 15};
    QDateTime clock{QDate(2026, 8, 12), QTime(9, 30)};
    // Every document opened, and the result each open gives (a started viewer unless told).
    mutable QStringList openedDocuments;
    int openResult = 42;

    QString commonDataFolder() const override { return dataFolder; }
    QString programFolder() const override { return folder; }
    QString documentsFolder() const override { return documents; }
    QString homeFolder() const override { return home; }
    QString executableName() const override { return executable; }
    std::int32_t osMajorVersion() const override { return osVersion; }
    std::int32_t userDefaultLocale() const override { return locale; }
    QString localeInfo(std::int32_t localeId, std::int32_t infoType) const override;
    QSize screenSizeTwips() const override { return screen; }
    QDateTime now() const override { return clock; }
    int openDocument(const QString& path) const override;

private:
    const system::SystemServices* previous_;
};

}  // namespace zelvik::testing
