#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace zelvik::profile {

// The per-user settings store: ${XDG_CONFIG_HOME:-$HOME/.config}/<application>/user-settings.ini,
// sections and keys as the program names them, matched without regard to case.
QString userSettingsPath(const QString& applicationName);

// The stored text, or the default when the key (or the store) does not exist.
QString GetSetting(const QString& applicationName, const QString& section, const QString& key,
                   const QString& defaultValue);

// Stores the text, creating the store's folder when needed; false when it cannot.
bool SaveSetting(const QString& applicationName, const QString& section, const QString& key,
                 const QString& value);
// Stores several keys of one section (key, text) in one write: all of them or none.
bool SaveSettings(const QString& applicationName, const QString& section,
                  const QList<std::pair<QString, QString>>& keysAndValues);

}  // namespace zelvik::profile
