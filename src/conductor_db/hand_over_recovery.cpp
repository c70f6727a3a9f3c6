#include "conductor_db/hand_over_recovery.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_messages.h"
#include "platform/basic/file_bytes.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/held_replacement.h"
#include "platform/basic/record_file.h"
#include "platform/basic/writer_lock_pair.h"
#include "platform/profile/profile_file.h"

#include <QFileInfo>

namespace zelvik::conductor_db {

namespace {

enum class Copy { Old, New, Other };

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

// Whether the hand-over is finished or left as another program wrote it;
// false where a file could not be read or written.
bool finishUnderLocks(const HandOverMarker& marker, const QByteArray& fileTarget, const QByteArray& settingsTarget) {
    const PresentBytes file = readPresentBytes(fileTarget);
    const PresentBytes settings = readPresentBytes(settingsTarget);
    if (file.error != 0 || settings.error != 0) return false;
    const Copy fileCopy = copyOf(recordIn(file.bytes), marker.oldRecord, std::optional<QByteArray>(marker.newRecord));
    const Copy settingsCopy =
        copyOf(seildatenValuesIn(settings.bytes), marker.oldValues, optionalValues(marker.newValues));
    if (fileCopy == Copy::Other || settingsCopy == Copy::Other) return true;
    std::optional<HeldReplacement> newFile;
    std::optional<HeldReplacement> newSettings;
    if (fileCopy == Copy::Old) {
        newFile.emplace(fileTarget);
        if (!newFile->prepare(withFirstRecord(marker.newRecord))) return false;
    }
    if (settingsCopy == Copy::Old) {
        newSettings.emplace(settingsTarget);
        if (!newSettings->prepare(profile::withProfileStrings(seildatenEntries(marker.newValues)))) return false;
    }
    return swapInTogether(newFile ? &*newFile : nullptr, newSettings ? &*newSettings : nullptr).failed ==
           PairFailure::None;
}

bool finish(const HandOverMarker& marker) {
    const WriteTarget file = resolveWriteTarget(marker.handOverFile);
    const WriteTarget settings = resolveWriteTarget(marker.settingsFile);
    if (file.error != 0 || settings.error != 0) return false;
    const WriterLockPair locks(file.path, settings.path);
    return locks.held() && finishUnderLocks(marker, file.path, settings.path);
}

}  // namespace

void finishInterruptedHandOver(const QString& settingsFile) {
    const QString markerPath = handOverMarkerPath(settingsFile);
    if (!QFileInfo::exists(markerPath)) return;
    const std::optional<HandOverMarker> marker = readHandOverMarker(markerPath);
    if (marker && !finish(*marker)) {
        reportHandOverFailure(copiesApartText(marker->handOverFile, marker->settingsFile));
        return;
    }
    removeHandOverMarker(markerPath);
}

}  // namespace zelvik::conductor_db
