#pragma once

#include "platform/basic/file_version.h"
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
    // The hand-over file before, so that another program's write of the same
    // bytes is told from no write; nullopt in a marker of an earlier version.
    std::optional<FileVersion> handOverFileBefore = std::nullopt;
    // Written over its own bytes: the hand-over's write changes its version too.
    bool handOverFileInPlace = false;
};

// Beside the settings file, in the data folder, where start-up looks before
// it knows the hand-over file's path.
QString handOverMarkerPath(const QString& settingsFile);

WriteOutcome writeHandOverMarker(const QString& path, const HandOverMarker& marker);

// The bytes of a marker: a plain file of a marker's size; nullopt for
// anything else at the path (a link, a device, a folder, a large file).
std::optional<QByteArray> readHandOverMarkerBytes(const QString& path);
// nullopt for bytes that hold no whole marker of a hand-over of this program.
std::optional<HandOverMarker> handOverMarkerIn(const QByteArray& bytes);

void removeHandOverMarker(const QString& path);

}  // namespace zelvik::conductor_db
