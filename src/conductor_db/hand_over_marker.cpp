/*
 * Turns a hand-over's marker into a JSON object on the device and back into a checked
 * HandOverMarker. Writing makes no checks, while reading is strict: the bytes pass through the
 * JSON parser, then the small converters, then whole(), and a failure at any stage gives nullopt,
 * so a caller gets a complete marker or none. The converters come in pairs that must stay in step,
 * as must the key names used by writeHandOverMarker and handOverMarkerIn. JSON null stands for an
 * absent file or key, which is kept distinct from an empty one.
 */
#include "conductor_db/hand_over_marker.h"

#include "conductor_db/hand_over_layout.h"
#include "platform/basic/durable_file.h"
#include "platform/basic/file_bytes.h"
#include "platform/profile/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <type_traits>

namespace zelvik::conductor_db {

namespace {

// Far more than a marker of two records and 68 values takes.
constexpr qsizetype kMostMarkerBytes = 64 * 1024;

// No file gives JSON null, an empty file an empty string, so the two stay apart. A record of 714
// bytes becomes 952 characters of Base64.
QJsonValue bytesValue(const std::optional<QByteArray>& bytes) {
    return bytes ? QJsonValue(QString::fromLatin1(bytes->toBase64())) : QJsonValue();
}

// nullopt for anything but Base64 text.
std::optional<QByteArray> bytesFrom(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    // Decoding stops at the first bad character instead of skipping it, so a damaged record is
    // refused rather than read shorter.
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return std::move(decoded.decoded);
}

QJsonArray valuesArray(const QList<std::optional<QString>>& values) {
    QJsonArray array;
    for (const std::optional<QString>& value : values) array.append(value ? QJsonValue(*value) : QJsonValue());
    return array;
}

// nullopt where a value is neither text nor null (no such key).
std::optional<QList<std::optional<QString>>> valuesFrom(const QJsonValue& array) {
    QList<std::optional<QString>> values;
    // Anything but an array reads as an empty one here and gives an empty list; whole() then
    // refuses it by its count.
    for (const QJsonValue& value : array.toArray()) {
        if (!value.isString() && !value.isNull()) return std::nullopt;
        values.append(value.isString() ? std::optional<QString>(value.toString()) : std::nullopt);
    }
    return values;
}

// Numbers as decimal text: a JSON number holds no 64-bit inode exactly.
QJsonValue versionValue(const FileVersion& version) {
    if (!version.exists) return QJsonObject{{QStringLiteral("exists"), false}};
    return QJsonObject{
        {QStringLiteral("exists"), true},
        {QStringLiteral("device"), QString::number(version.device)},
        {QStringLiteral("inode"), QString::number(version.inode)},
        {QStringLiteral("size"), QString::number(version.size)},
        {QStringLiteral("modifiedSeconds"), QString::number(version.modifiedSeconds)},
        {QStringLiteral("modifiedNanoseconds"), QString::number(version.modifiedNanoseconds)},
        {QStringLiteral("changedSeconds"), QString::number(version.changedSeconds)},
        {QStringLiteral("changedNanoseconds"), QString::number(version.changedNanoseconds)},
    };
}

// nullopt for an object that is no version.
std::optional<FileVersion> versionFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue exists = object.value(QStringLiteral("exists"));
    if (!exists.isBool()) return std::nullopt;
    FileVersion version;
    if (!exists.toBool()) return version;
    version.exists = true;
    bool whole = true;
    // Missing keys and JSON numbers both give an empty text, which fails to parse and clears
    // `whole`; one bad field refuses the version.
    const auto number = [&object, &whole](const char* key, auto& field) {
        bool read = false;
        const QString text = object.value(QLatin1String(key)).toString();
        // `field` is a reference, and is_unsigned is false for references, so the reference is
        // removed first to parse unsigned fields over their full range.
        if constexpr (std::is_unsigned_v<std::remove_reference_t<decltype(field)>>)
            field = text.toULongLong(&read);
        else
            field = text.toLongLong(&read);
        whole = whole && read;
    };
    number("device", version.device);
    number("inode", version.inode);
    number("size", version.size);
    number("modifiedSeconds", version.modifiedSeconds);
    number("modifiedNanoseconds", version.modifiedNanoseconds);
    number("changedSeconds", version.changedSeconds);
    number("changedNanoseconds", version.changedNanoseconds);
    if (!whole) return std::nullopt;
    return version;
}

// What a hand-over of this program writes, and nothing that would put a line
// or key of its own into the settings file.
bool whole(const HandOverMarker& marker) {
    const auto keys = static_cast<qsizetype>(kSeildatenKeys.size());
    // A value that ansiLineValue would change is refused, not repaired.
    const bool oneLineEach = std::ranges::all_of(
        marker.newValues, [](const QString& value) { return profile::ansiLineValue(value) == value; });
    // The old record may be shorter than 714 bytes because recordIn keeps what a shorter file
    // held; the new one must fill the layout exactly. Both value lists must match the 34 keys,
    // since seildatenEntries pairs values with keys by index.
    return !marker.handOverFile.isEmpty() && !marker.settingsFile.isEmpty() &&
           marker.newRecord.size() == kEinseilDatensatzLength &&
           (!marker.oldRecord || marker.oldRecord->size() <= kEinseilDatensatzLength) &&
           marker.oldValues.size() == keys && marker.newValues.size() == keys && oneLineEach;
}

}  // namespace

QString handOverMarkerPath(const QString& settingsFile) {
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral(".Einseil1.dat.handover"));
}

WriteOutcome writeHandOverMarker(const QString& path, const HandOverMarker& marker) {
    // Widened to optionals only so that valuesArray serves both lists; no new value is null here,
    // and the reader refuses one that is.
    QList<std::optional<QString>> newValues;
    for (const QString& value : marker.newValues) newValues.append(value);
    QJsonObject object{
        {QStringLiteral("handOverFile"), marker.handOverFile},
        {QStringLiteral("settingsFile"), marker.settingsFile},
        {QStringLiteral("oldRecord"), bytesValue(marker.oldRecord)},
        {QStringLiteral("newRecord"), bytesValue(marker.newRecord)},
        {QStringLiteral("oldValues"), valuesArray(marker.oldValues)},
        {QStringLiteral("newValues"), valuesArray(newValues)},
        {QStringLiteral("handOverFileInPlace"), marker.handOverFileInPlace},
    };
    // Without a version the key is left out, not written as null: the reader takes a missing key
    // as no version but refuses a null one.
    if (marker.handOverFileBefore)
        object.insert(QStringLiteral("handOverFileBefore"), versionValue(*marker.handOverFileBefore));
    return writeFileDurably(QFile::encodeName(path), QJsonDocument(object).toJson());
}

// A link is not followed: one to a device or a pipe is never read.
std::optional<QByteArray> readHandOverMarkerBytes(const QString& path) {
    return readPlainFileUnlinked(QFile::encodeName(path), kMostMarkerBytes).bytes;
}

std::optional<HandOverMarker> handOverMarkerIn(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    HandOverMarker marker;
    marker.handOverFile = object.value(QStringLiteral("handOverFile")).toString();
    marker.settingsFile = object.value(QStringLiteral("settingsFile")).toString();
    const QJsonValue oldRecord = object.value(QStringLiteral("oldRecord"));
    marker.oldRecord = bytesFrom(oldRecord);
    const std::optional<QByteArray> newRecord = bytesFrom(object.value(QStringLiteral("newRecord")));
    const auto oldValues = valuesFrom(object.value(QStringLiteral("oldValues")));
    const auto newValues = valuesFrom(object.value(QStringLiteral("newValues")));
    // bytesFrom gives nullopt for null and for damaged text alike, so the raw JSON value decides:
    // null means there was no file, while a missing key is undefined, not null, and refuses the
    // marker.
    if (!newRecord || (!marker.oldRecord && !oldRecord.isNull()) || !oldValues || !newValues) return std::nullopt;
    marker.newRecord = *newRecord;
    marker.oldValues = *oldValues;
    for (const std::optional<QString>& value : *newValues) {
        if (!value) return std::nullopt;
        marker.newValues.append(*value);
    }
    // A marker without this key reads as false, that is, as not written in place.
    marker.handOverFileInPlace = object.value(QStringLiteral("handOverFileInPlace")).toBool();
    if (const QJsonValue before = object.value(QStringLiteral("handOverFileBefore")); !before.isUndefined()) {
        marker.handOverFileBefore = versionFrom(before);
        if (!marker.handOverFileBefore) return std::nullopt;
    }
    if (!whole(marker)) return std::nullopt;
    return marker;
}

// Not brought onto the device: a marker that outlives a crash after both
// files are new finds them new at the next start, which then only removes it.
void removeHandOverMarker(const QString& path) { QFile::remove(path); }

}  // namespace zelvik::conductor_db
