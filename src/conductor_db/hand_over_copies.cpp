#include "conductor_db/hand_over_copies.h"

#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "platform/basic/compose_attempts.h"
#include "platform/basic/paired_swap.h"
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

CopiesFailure copiesFailureOf(PairFailure failed) {
    switch (failed) {
    case PairFailure::None:
        return CopiesFailure::None;
    case PairFailure::First:
        return CopiesFailure::HandOverFile;
    case PairFailure::Second:
        return CopiesFailure::SettingsFile;
    case PairFailure::Apart:
        break;
    }
    return CopiesFailure::Apart;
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

PreparedCopies HandOverCopies::prepareRecord(const QString& handOverFile, const QString& settingsFile,
                                             const QByteArray& record) {
    std::unique_ptr<HandOverCopies> copies(new HandOverCopies(handOverFile, settingsFile));
    WriteOutcome outcome = copies->prepare(record);
    if (!outcome) copies.reset();
    return {outcome, std::move(copies)};
}

HandOverCopies::HandOverCopies(const QString& handOverFile, const QString& settingsFile)
    : files_(handOverFile, settingsFile) {}

HandOverCopies::~HandOverCopies() = default;

QString HandOverCopies::markerPath() const { return handOverMarkerPath(files_.settingsFile.given); }

WriteOutcome HandOverCopies::prepare(const QByteArray& record) {
    if (const int refusal = files_.handOverFile.target.error; refusal != 0) return WriteOutcome::failed(refusal);
    const WriterLockPair& locks = files_.locks();
    if (locks.firstError() != 0) return WriteOutcome::failed(locks.firstError());
    // Without the second lock the first is let go: nothing is written, and finish says why.
    if (!locks.held()) return WriteOutcome::written();
    record_ = withFirstRecord(record);
    return prepareFile();
}

WriteOutcome HandOverCopies::prepareFile() {
    // A device in the file's place takes the record, and of it only the record is read.
    file_.emplace(files_.handOverFile.target.path, kEinseilDatensatzLength);
    return file_->prepare(record_);
}

WriteOutcome HandOverCopies::prepareSettings() {
    settings_.emplace(files_.settingsFile.target.path);
    return settings_->prepare(section_);
}

WriteOutcome HandOverCopies::prepareSection(const QStringList& values) {
    const QList<profile::ProfileEntry> entries = seildatenEntries(values);
    const WriteOutcome checked = profile::checkProfileStrings(files_.settingsFile.given, entries);
    if (!checked) return checked;
    if (const int refusal = files_.settingsFile.target.error; refusal != 0) return WriteOutcome::failed(refusal);
    if (!files_.held()) return WriteOutcome::failed(files_.locks().secondError());
    section_ = profile::withProfileStrings(entries);
    return prepareSettings();
}

WriteOutcome HandOverCopies::writeMarker(const QStringList& values) const {
    const HandOverMarker marker{QFileInfo(files_.handOverFile.given).absoluteFilePath(),
                                QFileInfo(files_.settingsFile.given).absoluteFilePath(),
                                recordIn(file_->before()), recordIn(file_->content()).value_or(QByteArray()),
                                seildatenValuesIn(settings_->before()), values,
                                fileVersionOf(file_->statusBefore()), file_->writesInPlace()};
    const QString path = markerPath();
    // Only a hand-over writes the marker, and only under the hand-over file's lock.
    removeStaleSideFiles(QFile::encodeName(path));
    return writeHandOverMarker(path, marker);
}

// Room for the files written in place, made only once both are known to
// take their new contents: a reservation may move a file's times, and those
// of a hand-over that is refused stay as they were.
CopiesOutcome HandOverCopies::makeRoom(bool file, bool settings) {
    if (file) {
        if (WriteOutcome outcome = file_->makeRoom(); !outcome) return {outcome, CopiesFailure::HandOverFile};
    }
    if (settings) {
        if (WriteOutcome outcome = settings_->makeRoom(); !outcome) return {outcome, CopiesFailure::SettingsFile};
    }
    return {};
}

// The files that changed since they were read, composed anew from what they hold now.
CopiesOutcome HandOverCopies::composeAgain(bool file, bool settings) {
    if (file) {
        if (WriteOutcome outcome = prepareFile(); !outcome) return {outcome, CopiesFailure::HandOverFile};
    }
    if (settings) {
        if (WriteOutcome outcome = prepareSettings(); !outcome) return {outcome, CopiesFailure::SettingsFile};
    }
    return makeRoom(file, settings);
}

// The marker, then a last look at both files just before the renames: a file
// that a program which does not wait for the locks changed since it was read
// is composed anew from what it holds now and marked again, so that the
// other program's change stays; one that keeps changing is not written.
// `marked`: whether a marker went onto the device.
CopiesOutcome HandOverCopies::markAndLookAgain(const QStringList& values, bool& marked) {
    bool fileChanged = false;
    bool settingsChanged = false;
    const std::optional<CopiesOutcome> looked = composedUntilUnchanged([&]() -> std::optional<CopiesOutcome> {
        const CopiesOutcome composed = composeAgain(fileChanged, settingsChanged);
        if (composed.failed != CopiesFailure::None) return composed;
        const WriteOutcome marking = writeMarker(values);
        marked = marked || marking;
        if (!marking && !mayGoUnmarked(marking)) return CopiesOutcome{marking, CopiesFailure::Marker};
        fileChanged = !file_->unchanged();
        settingsChanged = !settings_->unchanged();
        if (fileChanged || settingsChanged) return std::nullopt;
        return CopiesOutcome{};
    });
    if (looked) return *looked;
    return {WriteOutcome::failed(EBUSY), fileChanged ? CopiesFailure::HandOverFile : CopiesFailure::SettingsFile};
}

CopiesOutcome HandOverCopies::finish(const QStringList& values) {
    if (WriteOutcome prepared = prepareSection(values); !prepared) return {prepared, CopiesFailure::SettingsFile};
    if (CopiesOutcome room = makeRoom(true, true); room.failed != CopiesFailure::None) return room;
    bool marked = false;
    CopiesOutcome outcome = markAndLookAgain(values, marked);
    if (outcome.failed == CopiesFailure::None) {
        const PairOutcome swapped = swapInTogether(&*file_, &*settings_);
        outcome = {swapped.outcome, copiesFailureOf(swapped.failed)};
    }
    // Copies left apart keep the marker: the next start makes both new.
    if (marked && outcome.failed != CopiesFailure::Apart) removeHandOverMarker(markerPath());
    return outcome;
}

}  // namespace zelvik::conductor_db
