#include "conductor_db/hand_over_copies.h"

#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/record_file.h"
#include "platform/basic/side_file.h"
#include "platform/profile/profile_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace zelvik::conductor_db {

namespace {

// A folder or marker the user may not write leaves the hand-over unguarded,
// as a file without locks leaves it unlocked; it is written all the same.
bool mayGoUnmarked(const WriteOutcome& outcome) {
    const int error = outcome.systemError();
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

QList<profile::ProfileEntry> seildatenEntries(const QStringList& values) {
    QList<profile::ProfileEntry> entries;
    const QString section = QString::fromLatin1(kSeildatenSection);
    for (qsizetype index = 0; index < values.size(); ++index)
        entries.append({section, QString::fromLatin1(kSeildatenKeys.at(index).key), values.at(index)});
    return entries;
}

QList<std::optional<QString>> seildatenValuesIn(const std::optional<QByteArray>& settingsContent) {
    QList<std::optional<QString>> values;
    const QString section = QString::fromLatin1(kSeildatenSection);
    for (const SeildatenKey& key : kSeildatenKeys)
        values.append(profile::profileValueIn(settingsContent, section, QString::fromLatin1(key.key)));
    return values;
}

std::optional<QByteArray> recordIn(const std::optional<QByteArray>& handOverContent) {
    if (!handOverContent) return std::nullopt;
    return handOverContent->left(kEinseilDatensatzLength);
}

HandOverCopies::HandOverCopies(QString handOverFile, QString settingsFile)
    : handOverFile_(std::move(handOverFile)), settingsFile_(std::move(settingsFile)) {}

WriteOutcome HandOverCopies::prepareRecord(const QByteArray& record) {
    const WriteTarget file = resolveWriteTarget(handOverFile_);
    if (file.error != 0) return WriteOutcome::failed(file.error);
    const WriteTarget settings = resolveWriteTarget(settingsFile_);
    settingsTarget_ = settings.path.isEmpty() ? QFile::encodeName(settingsFile_) : settings.path;
    settingsRefusal_ = settings.error;
    locks_.emplace(file.path, settingsTarget_);
    if (locks_->firstError() != 0) return WriteOutcome::failed(locks_->firstError());
    // Without the second lock the first is let go: nothing is written, and finish says why.
    if (!locks_->held()) return WriteOutcome::written();
    file_.emplace(file.path);
    return file_->prepare(withFirstRecord(record));
}

PairOutcome HandOverCopies::prepareSection(const QStringList& values) {
    const QList<profile::ProfileEntry> entries = seildatenEntries(values);
    if (WriteOutcome checked = profile::checkProfileStrings(settingsFile_, entries); !checked)
        return {checked, PairFailure::Second};
    if (settingsRefusal_ != 0) return {WriteOutcome::failed(settingsRefusal_), PairFailure::Second};
    if (!locks_->held()) return {WriteOutcome::failed(locks_->secondError()), PairFailure::Second};
    settings_.emplace(settingsTarget_);
    return {settings_->prepare(profile::withProfileStrings(entries)), PairFailure::Second};
}

WriteOutcome HandOverCopies::writeMarker(const QStringList& values) const {
    const HandOverMarker marker{QFileInfo(handOverFile_).absoluteFilePath(), QFileInfo(settingsFile_).absoluteFilePath(),
                                recordIn(file_->before()), recordIn(file_->content()).value_or(QByteArray()),
                                seildatenValuesIn(settings_->before()), values,
                                fileVersionOf(file_->statusBefore()), file_->writesInPlace()};
    const QString path = handOverMarkerPath(settingsFile_);
    // Only a hand-over writes the marker, and only under the hand-over file's lock.
    removeStaleSideFiles(QFile::encodeName(path));
    return writeHandOverMarker(path, marker);
}

PairOutcome HandOverCopies::finish(const QStringList& values) {
    if (PairOutcome prepared = prepareSection(values); !prepared.outcome) return prepared;
    const WriteOutcome marked = writeMarker(values);
    if (!marked && !mayGoUnmarked(marked)) return {marked, PairFailure::First};
    const PairOutcome outcome = swapInTogether(&*file_, &*settings_);
    // Copies left apart keep the marker: the next start makes both new.
    if (marked && outcome.failed != PairFailure::Apart) removeHandOverMarker(handOverMarkerPath(settingsFile_));
    return outcome;
}

}  // namespace zelvik::conductor_db
