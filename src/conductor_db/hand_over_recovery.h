#pragma once

#include <QString>

namespace zelvik::conductor_db {

// Finishes a hand-over that a kill or crash cut off between its two files,
// found by its marker beside the settings file; for start-up, before anything
// else reads or writes either file. Under both locks: where each file holds
// the old or the new copy the marker names, both get the new one (written
// into what they hold now); where another program wrote either, both stay.
// The marker then goes. Silent, but where a write fails: then the marker
// stays for the next start and a message says that the copies differ.
void finishInterruptedHandOver(const QString& settingsFile);

}  // namespace zelvik::conductor_db
