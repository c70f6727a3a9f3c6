#include "platform/profile/user_settings.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/text_encoding.h"
#include "platform/profile/profile_document.h"
#include "platform/profile/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelvik::profile {

namespace {

QString configHome() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty()) return configured;
    return qEnvironmentVariable("HOME") + QStringLiteral("/.config");
}

}  // namespace

QString userSettingsPath(const QString& applicationName) {
    return configHome() + QLatin1Char('/') + applicationName + QStringLiteral("/user-settings.ini");
}

// Unlike the settings file, the store delivers values of any length.
QString GetSetting(const QString& applicationName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    // A store that cannot be read, one too large to be this program's included, counts as missing.
    const PresentBytes present = readPresentBytes(QFile::encodeName(userSettingsPath(applicationName)));
    if (!present.bytes) return defaultValue;
    const auto document = ProfileDocument::fromText(decodeTextFile(*present.bytes));
    return document.value(section, key).value_or(defaultValue);
}

bool SaveSetting(const QString& applicationName, const QString& section, const QString& key,
                 const QString& value) {
    return SaveSettings(applicationName, section, {{key, value}});
}

bool SaveSettings(const QString& applicationName, const QString& section,
                  const QList<std::pair<QString, QString>>& keysAndValues) {
    const QString path = userSettingsPath(applicationName);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QList<ProfileEntry> entries;
    for (const auto& [key, value] : keysAndValues) entries.append({section, key, value});
    return writeProfileStrings(path, entries, ProfileEncoding::AsRead).ok();
}

}  // namespace zelvik::profile
