#include "platform/system/system_services.h"

#include "platform/basic/number_format.h"
#include "platform/system/document_opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

namespace zelvik::system {

namespace {

constexpr int twipsPerPixel = 15;
constexpr QSize fallbackScreenPixels{1920, 1080};

const SystemServices& runningSystem() {
    static const SystemServices system;
    return system;
}

const SystemServices*& installed() {
    static const SystemServices* current = nullptr;
    return current;
}

// The first mark between the fields of the short date format: "dd.MM.yyyy"
// gives "."; a format that parts its fields by blanks only has none.
QString dateSeparatorOf(const QLocale& locale) {
    for (const QChar character : locale.dateFormat(QLocale::ShortFormat)) {
        if (character.isPunct() && character != QLatin1Char('\'')) return QString(character);
    }
    return QString();
}

}  // namespace

QString SystemServices::commonDataFolder() const {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty()) return configured;
    return qEnvironmentVariable("HOME") + QStringLiteral("/.local/share");
}

QString SystemServices::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString SystemServices::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemServices::homeFolder() const { return QDir::homePath(); }

QString SystemServices::executableName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

std::int32_t SystemServices::osMajorVersion() const { return 10; }

std::int32_t SystemServices::userDefaultLocale() const { return locale_info::UserDefaultLocale; }

QString SystemServices::localeInfo(std::int32_t, std::int32_t infoType) const {
    const QLocale locale = QLocale::system();
    switch (infoType) {
    case locale_info::DecimalSeparator:
        return locale.decimalPoint();
    case locale_info::GroupSeparator:
        return locale.groupSeparator();
    case locale_info::DateSeparator:
        return dateSeparatorOf(locale);
    default:
        return QString();
    }
}

QSize SystemServices::screenSizeTwips() const {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const QSize pixels = screen ? screen->geometry().size() : fallbackScreenPixels;
    return pixels * twipsPerPixel;
}

QDateTime SystemServices::now() const { return QDateTime::currentDateTime(); }

int SystemServices::openDocument(const QString& path) const {
    return openWithDefaultApplication(path, DesktopFolders::fromEnvironment());
}

const SystemServices& services() {
    const SystemServices* current = installed();
    return current ? *current : runningSystem();
}

const SystemServices* installServices(const SystemServices* replacement) {
    const SystemServices* previous = installed();
    installed() = replacement;
    return previous;
}

QString applicationName() { return QFileInfo(services().executableName()).completeBaseName(); }

QString localeDecimalSeparator() {
    const SystemServices& system = services();
    return system.localeInfo(system.userDefaultLocale(), locale_info::DecimalSeparator);
}

QString localeDateSeparator() {
    const SystemServices& system = services();
    const QString separator = system.localeInfo(system.userDefaultLocale(), locale_info::DateSeparator);
    return separator.isEmpty() ? QStringLiteral("/") : separator;
}

void applyLocaleNumberFormat() {
    const SystemServices& system = services();
    const QString decimal = system.localeInfo(system.userDefaultLocale(), locale_info::DecimalSeparator);
    const QString group = system.localeInfo(system.userDefaultLocale(), locale_info::GroupSeparator);
    NumberFormat format;
    if (!decimal.isEmpty()) format.decimalSeparator = decimal.front();
    if (!group.isEmpty()) format.groupSeparator = group.front();
    setCurrentNumberFormat(format);
}

}  // namespace zelvik::system
