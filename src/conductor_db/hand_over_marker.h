#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvik::conductor_db {

// What a hand-over is about to write, kept on the device from before the
// first file is replaced until both are: a start after a kill in between
// finds it and finishes the hand-over.
struct HandOverMarker {
    QString handOverFile;  // absolute paths
    QString settingsFile;
    std::optional<QByteArray> oldRecord;  // the file's first bytes before; nullopt: no file
    QByteArray newRecord;
    QList<std::optional<QString>> oldValues;  // the section's keys before; nullopt: no such key
    QStringList newValues;
};

// Beside the settings file, in the data folder, where start-up looks before
// it knows the hand-over file's path.
QString handOverMarkerPath(const QString& settingsFile);

WriteOutcome writeHandOverMarker(const QString& path, const HandOverMarker& marker);
// nullopt for a file that holds no marker.
std::optional<HandOverMarker> readHandOverMarker(const QString& path);
void removeHandOverMarker(const QString& path);

}  // namespace zelvik::conductor_db
