#include "conductor_db/hand_over_marker.h"

#include "platform/basic/durable_file.h"
#include "platform/basic/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelvik::conductor_db {

namespace {

QJsonValue bytesValue(const std::optional<QByteArray>& bytes) {
    return bytes ? QJsonValue(QString::fromLatin1(bytes->toBase64())) : QJsonValue();
}

std::optional<QByteArray> bytesFrom(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QJsonArray valuesArray(const QList<std::optional<QString>>& values) {
    QJsonArray array;
    for (const std::optional<QString>& value : values) array.append(value ? QJsonValue(*value) : QJsonValue());
    return array;
}

QList<std::optional<QString>> valuesFrom(const QJsonArray& array) {
    QList<std::optional<QString>> values;
    for (const QJsonValue& value : array)
        values.append(value.isString() ? std::optional<QString>(value.toString()) : std::nullopt);
    return values;
}

}  // namespace

QString handOverMarkerPath(const QString& settingsFile) {
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral(".Einseil1.dat.handover"));
}

WriteOutcome writeHandOverMarker(const QString& path, const HandOverMarker& marker) {
    QList<std::optional<QString>> newValues;
    for (const QString& value : marker.newValues) newValues.append(value);
    const QJsonObject object{
        {QStringLiteral("handOverFile"), marker.handOverFile},
        {QStringLiteral("settingsFile"), marker.settingsFile},
        {QStringLiteral("oldRecord"), bytesValue(marker.oldRecord)},
        {QStringLiteral("newRecord"), bytesValue(marker.newRecord)},
        {QStringLiteral("oldValues"), valuesArray(marker.oldValues)},
        {QStringLiteral("newValues"), valuesArray(newValues)},
    };
    return writeFileDurably(QFile::encodeName(path), QJsonDocument(object).toJson());
}

std::optional<HandOverMarker> readHandOverMarker(const QString& path) {
    const PresentBytes present = readPresentBytes(QFile::encodeName(path));
    if (!present.bytes) return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(*present.bytes).object();
    HandOverMarker marker;
    marker.handOverFile = object.value(QStringLiteral("handOverFile")).toString();
    marker.settingsFile = object.value(QStringLiteral("settingsFile")).toString();
    marker.oldRecord = bytesFrom(object.value(QStringLiteral("oldRecord")));
    const std::optional<QByteArray> newRecord = bytesFrom(object.value(QStringLiteral("newRecord")));
    marker.oldValues = valuesFrom(object.value(QStringLiteral("oldValues")).toArray());
    for (const std::optional<QString>& value : valuesFrom(object.value(QStringLiteral("newValues")).toArray()))
        marker.newValues.append(value.value_or(QString()));
    const bool whole = !marker.handOverFile.isEmpty() && !marker.settingsFile.isEmpty() && newRecord &&
                       marker.oldValues.size() == marker.newValues.size() && !marker.newValues.isEmpty();
    if (!whole) return std::nullopt;
    marker.newRecord = *newRecord;
    return marker;
}

// Not brought onto the device: a marker that outlives a crash after both
// files are new finds them new at the next start, which then only removes it.
void removeHandOverMarker(const QString& path) { QFile::remove(path); }

}  // namespace zelvik::conductor_db
