#include "conductor_db/hand_over_recovery.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_files.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_messages.h"
#include "core/settings.h"
#include "platform/basic/compose_attempts.h"
#include "platform/basic/conversions.h"
#include "platform/basic/file_bytes.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/file_version.h"
#include "platform/basic/held_replacement.h"
#include "platform/basic/paired_swap.h"
#include "platform/basic/record_file.h"
#include "platform/profile/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace zelvik::conductor_db {

namespace {

// Only the hand-over file's: Torn, its record cut off by the hand-over's own
// write; OldWrittenAgain, the old record in a file written since.
enum class Copy { Old, New, Other, Torn, OldWrittenAgain };

template <typename Value>
Copy copyOf(const Value& present, const Value& old, const Value& handedOver) {
    if (present == handedOver) return Copy::New;
    return present == old ? Copy::Old : Copy::Other;
}

QList<std::optional<QString>> optionalValues(const QStringList& values) {
    QList<std::optional<QString>> optional;
    for (const QString& value : values) optional.append(value);
    return optional;
}

// The hand-over file that start-up takes from the settings file; the default
// is not written back here.
QString ownHandOverFile(const QString& settingsFile) {
    using namespace core::settings;
    const QString value = Trim(readIniIn(settingsFile, IniKey::Einseil1_dat));
    if (!countsAsMissing(value)) return value;
    return joinPath(QFileInfo(settingsFile).path(), QString::fromLatin1(defaultHandOverFile));
}

// This program's two files, locked: the hand-over file as start-up takes it.
HandOverFiles ownFilesLocked(const QString& settingsFile) {
    return HandOverFiles(ownHandOverFile(settingsFile), settingsFile);
}

// Where a path leads: its links followed, and its folder's.
std::optional<QString> location(const QString& path) {
    const WriteTarget target = resolveWriteTarget(path);
    if (target.path.isEmpty()) return std::nullopt;
    const QFileInfo file(QFile::decodeName(target.path));
    const QString folder = file.dir().canonicalPath();
    if (folder.isEmpty()) return std::nullopt;
    return folder + QLatin1Char('/') + file.fileName();
}

bool sameFile(const QString& marked, const HandOverFiles::File& own) {
    const std::optional<QString> markedLocation = location(marked);
    return markedLocation && markedLocation == location(own.given);
}

// The pieces in which a write over a file's bytes reaches the device: a power
// cut may leave some of them new and the others old.
constexpr qsizetype kDevicePiece = 512;

// Whether each piece of the record is the same piece of the old or of the new record.
bool ofBothRecordsPieces(const HandOverMarker& marker, const QByteArray& record) {
    if (!marker.oldRecord) return false;
    for (qsizetype at = 0; at < kEinseilDatensatzLength; at += kDevicePiece) {
        const QByteArray piece = record.mid(at, kDevicePiece);
        if (piece != marker.oldRecord->mid(at, kDevicePiece) && piece != marker.newRecord.mid(at, kDevicePiece))
            return false;
    }
    return true;
}

// The hand-over file is the old one only where nothing wrote it since: another
// program may have written the same record again, and its write stays. A mix
// of the old record's pieces and the new one's, where the hand-over wrote over
// the file's bytes, is that write cut off: it changed the version itself.
Copy handOverFileCopy(const HandOverMarker& marker, const std::optional<QByteArray>& record, const FileVersion& now) {
    const Copy copy = copyOf(record, marker.oldRecord, std::optional<QByteArray>(marker.newRecord));
    if (copy == Copy::Other && marker.handOverFileInPlace && record && ofBothRecordsPieces(marker, *record))
        return Copy::Torn;
    const bool untouched = !marker.handOverFileBefore || *marker.handOverFileBefore == now;
    return copy == Copy::Old && !untouched ? Copy::OldWrittenAgain : copy;
}

enum class Repair { Done, Failed, WrittenMeanwhile };

// A hand-over file that another program wrote since stays as it is. Written
// in place, it may hold a record the hand-over's own write cut off: the copies
// are left apart, unless the file holds the old record beside the old section.
Repair leftAsWritten(const HandOverMarker& marker, Copy fileCopy, Copy settingsCopy) {
    if (!marker.handOverFileInPlace) return Repair::Done;
    return fileCopy == Copy::OldWrittenAgain && settingsCopy == Copy::Old ? Repair::Done : Repair::Failed;
}

// Room for the new record, and the marker brought up to date with the file as
// this start leaves it before its first byte, so that a start after a cut takes
// neither this start's reservation nor its write in place for another
// program's. A file that is still the version marked, marked as written in
// place, got its room from the hand-over before the marker: none is reserved
// again. The version of a file that is not (a cut-off record) tells nothing.
bool readyForTheRecord(HeldReplacement& file, HandOverMarker marker, Copy fileCopy, const QString& markerPath) {
    const bool asMarked = fileCopy == Copy::Old && marker.handOverFileBefore;
    const bool roomReserved = asMarked && marker.handOverFileInPlace;
    if (!roomReserved && !file.makeRoom()) return false;
    if (!asMarked) return true;
    const FileVersion now = fileVersionOf(file.statusBefore());
    if (now == *marker.handOverFileBefore && file.writesInPlace() == marker.handOverFileInPlace) return true;
    marker.handOverFileBefore = now;
    marker.handOverFileInPlace = file.writesInPlace();
    return writeHandOverMarker(markerPath, marker).ok();
}

// One look at both files and, where one holds the old copy, the new one in its
// place. Done where the hand-over is finished or left as another program
// wrote it; Failed where the copies may be left apart: a file could not be
// read or written, or a write over the hand-over file's bytes left a record of
// neither copy (one cut off between its pieces is finished, as an old one).
Repair repairOnce(const HandOverMarker& marker, const QString& markerPath, const QByteArray& fileTarget,
                  const QByteArray& settingsTarget) {
    const PresentBytes file = readPresentBytes(fileTarget, kEinseilDatensatzLength);
    const std::optional<FileVersion> fileVersion = currentFileVersion(fileTarget);
    const PresentBytes settings = readPresentBytes(settingsTarget);
    if (file.error != 0 || settings.error != 0 || !fileVersion) return Repair::Failed;
    const Copy fileCopy = handOverFileCopy(marker, recordIn(file.bytes), *fileVersion);
    const Copy settingsCopy =
        copyOf(seildatenValuesIn(settings.bytes), marker.oldValues, optionalValues(marker.newValues));
    if (fileCopy == Copy::Other || fileCopy == Copy::OldWrittenAgain)
        return leftAsWritten(marker, fileCopy, settingsCopy);
    // Beside another program's section, a cut-off record keeps no conductor: the copies stay apart.
    if (settingsCopy == Copy::Other) return fileCopy == Copy::Torn ? Repair::Failed : Repair::Done;
    std::optional<HeldReplacement> newFile;
    std::optional<HeldReplacement> newSettings;
    if (fileCopy == Copy::Old || fileCopy == Copy::Torn) {
        newFile.emplace(fileTarget, kEinseilDatensatzLength);
        if (!newFile->prepare(withFirstRecord(marker.newRecord))) return Repair::Failed;
    }
    if (settingsCopy == Copy::Old) {
        newSettings.emplace(settingsTarget);
        const ContentComposer section = profile::withProfileStrings(seildatenEntries(marker.newValues));
        if (!newSettings->prepare(section)) return Repair::Failed;
    }
    // A program that ignores the locks may have written since the read: its write is judged, and kept.
    if ((newFile && !newFile->unchanged()) || (newSettings && !newSettings->unchanged()))
        return Repair::WrittenMeanwhile;
    // Room only once both are known to take their new contents.
    if (newFile && !readyForTheRecord(*newFile, marker, fileCopy, markerPath)) return Repair::Failed;
    if (newSettings && !newSettings->makeRoom()) return Repair::Failed;
    const PairOutcome swapped = swapInTogether(newFile ? &*newFile : nullptr, newSettings ? &*newSettings : nullptr);
    return swapped.failed == PairFailure::None ? Repair::Done : Repair::Failed;
}

// Whether the hand-over is finished or left as another program wrote it. Files
// that keep changing under the look count as left apart.
bool finishUnderLocks(const HandOverMarker& marker, const QString& markerPath, const QByteArray& fileTarget,
                      const QByteArray& settingsTarget) {
    const std::optional<bool> finished = composedUntilUnchanged([&]() -> std::optional<bool> {
        const Repair repair = repairOnce(marker, markerPath, fileTarget, settingsTarget);
        if (repair == Repair::WrittenMeanwhile) return std::nullopt;
        return repair == Repair::Done;
    });
    return finished.value_or(false);
}

bool finish(const HandOverMarker& marker, const QString& markerPath, const HandOverFiles& own) {
    const WriteTarget& file = own.handOverFile.target;
    const WriteTarget& settings = own.settingsFile.target;
    if (file.error != 0 || settings.error != 0) return false;
    return finishUnderLocks(marker, markerPath, file.path, settings.path);
}

// Whatever lies at the name, a link to nowhere included.
bool markerLeft(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace

std::optional<UnfinishedHandOver> finishInterruptedHandOver(const QString& settingsFile) {
    const QString markerPath = handOverMarkerPath(settingsFile);
    if (!markerLeft(markerPath)) return std::nullopt;
    const HandOverFiles own = ownFilesLocked(settingsFile);
    // Another program is at work on the files: the next start looks again.
    if (!own.held()) return std::nullopt;
    const std::optional<QByteArray> bytes = readHandOverMarkerBytes(markerPath);
    const std::optional<HandOverMarker> marker = bytes ? handOverMarkerIn(*bytes) : std::nullopt;
    const bool ownFiles =
        marker && sameFile(marker->handOverFile, own.handOverFile) && sameFile(marker->settingsFile, own.settingsFile);
    // The marker as the start left it: it may have brought it up to date.
    if (ownFiles && !finish(*marker, markerPath, own)) {
        return UnfinishedHandOver{settingsFile, marker->handOverFile, marker->settingsFile,
                                  readHandOverMarkerBytes(markerPath).value_or(*bytes)};
    }
    removeHandOverMarker(markerPath);
    return std::nullopt;
}

void reportUnfinishedHandOver(const UnfinishedHandOver& handOver) {
    reportHandOverFailure(copiesApartText(handOver.handOverFile, handOver.markedSettingsFile));
    const QString markerPath = handOverMarkerPath(handOver.settingsFile);
    const HandOverFiles own = ownFilesLocked(handOver.settingsFile);
    // Only the marker reported: a hand-over of another copy of the program may have left one of its own since.
    if (own.held() && readHandOverMarkerBytes(markerPath) == handOver.marker) removeHandOverMarker(markerPath);
}

}  // namespace zelvik::conductor_db
