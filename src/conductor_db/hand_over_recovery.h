#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvik::conductor_db {

// A hand-over that a start could not finish: its two copies may describe
// different conductors now.
struct UnfinishedHandOver {
    QString settingsFile;
    QString handOverFile;  // the two files as the marker names them
    QString markedSettingsFile;
    QByteArray marker;  // as the start left it
};

// Finishes a hand-over that a kill or crash cut off between its two files,
// found by its marker beside the settings file; for start-up, before anything
// else reads or writes either file. Under the locks of this program's two
// files (the settings file and the hand-over file it names): where each holds
// the old or the new copy, both get the new one (written into what they hold
// now); where another program wrote either since, both stay. A marker that
// names other files or is not whole is not acted on. The marker goes while
// the locks are held. Silent: where a write fails, or where the hand-over file
// is written over its own bytes and now holds a record that may not be the
// section's conductor (a write over them stopped part-way and left a record of
// neither copy, or another program's record), the marker stays and the result
// is to be reported; a write cut off between the pieces in which the device
// takes it is finished, and the old record written again beside the old
// section is left as it is. Where another program holds a lock, the marker
// stays for the next start.
std::optional<UnfinishedHandOver> finishInterruptedHandOver(const QString& settingsFile);

// Says that the copies differ, with no lock held while the box stands, then
// removes the marker: the next hand-over writes both anew.
void reportUnfinishedHandOver(const UnfinishedHandOver& handOver);

}  // namespace zelvik::conductor_db
