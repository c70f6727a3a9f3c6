#pragma once

#include "conductor_db/hand_over_files.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/held_replacement.h"
#include "platform/basic/write_outcome.h"
#include "platform/profile/profile_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zelvik::conductor_db {

// The section's keys with the values, in their order.
QList<profile::ProfileEntry> seildatenEntries(const QStringList& values);

// The values of the section's keys, in their order; nullopt for a key the
// content lacks (nullopt content: no file).
QList<std::optional<QString>> seildatenValuesIn(const std::optional<QByteArray>& settingsContent);

// The record of the hand-over file, as a hand-over compares it: its first
// bytes; nullopt for no file.
std::optional<QByteArray> recordIn(const std::optional<QByteArray>& handOverContent);

// The file a hand-over could not write as it should.
enum class CopiesFailure {
    None,
    HandOverFile,  // both files hold what they held
    SettingsFile,  // both files hold what they held
    Marker,        // the marker could not be written: both files hold what they held
    Apart,         // one file is new and the other is not, or in doubt; the marker stays
};

struct CopiesOutcome {
    WriteOutcome outcome = WriteOutcome::written();
    CopiesFailure failed = CopiesFailure::None;
};

class HandOverCopies;

// What preparing a hand-over gives: the copies, to be finished, or (copies
// null) why the hand-over file cannot take the new record: the user may not
// write it, its lock is not had, or the record could not be made ready beside
// it. Where only the settings file's lock is not had, the copies are there
// with nothing made ready, and finish says why.
struct PreparedCopies {
    WriteOutcome outcome = WriteOutcome::written();
    std::unique_ptr<HandOverCopies> copies;
};

// Both copies of a hand-over, or neither, also across a kill: under the locks
// of the hand-over file and then of the settings file, both new contents
// are made beside their files (a file written in place gets its room only
// once both are made), a marker with both is put on the device, the two
// files are swapped in one right after the other and the marker goes.
// A start that finds the marker finishes the hand-over (hand_over_recovery.h).
class HandOverCopies {
public:
    // Both locks (within one wait) and the hand-over file's new record beside
    // it. A failure of the settings file shows only in finish.
    static PreparedCopies prepareRecord(const QString& handOverFile, const QString& settingsFile,
                                        const QByteArray& record);
    ~HandOverCopies();
    HandOverCopies(const HandOverCopies&) = delete;
    HandOverCopies& operator=(const HandOverCopies&) = delete;

    // The settings section's new values beside the file, the marker, then both in place.
    CopiesOutcome finish(const QStringList& values);

    QString markerPath() const;

private:
    // Takes both locks.
    HandOverCopies(const QString& handOverFile, const QString& settingsFile);

    WriteOutcome prepare(const QByteArray& record);
    WriteOutcome prepareFile();
    WriteOutcome prepareSettings();
    WriteOutcome prepareSection(const QStringList& values);
    WriteOutcome writeMarker(const QStringList& values) const;
    CopiesOutcome markAndLookAgain(const QStringList& values, bool& marked);
    CopiesOutcome makeRoom(bool file, bool settings);
    CopiesOutcome composeAgain(bool file, bool settings);

    ContentComposer record_;
    ContentComposer section_;
    const HandOverFiles files_;
    std::optional<HeldReplacement> file_;
    std::optional<HeldReplacement> settings_;
};

}  // namespace zelvik::conductor_db
