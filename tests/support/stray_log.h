#pragma once

// A log beside a database that no program left for it: random bytes at the
// name SQLite gives the file's write-ahead log, as a log restored from a
// backup beside an older copy of the file would lie there.

#include "support/file_contents.h"

namespace zelvik::testing {

inline void placeStrayLog(const QString& databasePath, int bytes) {
    writeBytes(databasePath + QStringLiteral("-wal"), randomBytes(bytes));
}

}  // namespace zelvik::testing
