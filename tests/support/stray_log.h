#pragma once

// A log beside a database that no program left for it: random bytes at the
// name SQLite gives the file's write-ahead log, as a log restored from a
// backup beside an older copy of the file would lie there.

#include "support/file_contents.h"

#include <QRandomGenerator>

namespace zelvik::testing {

inline void placeStrayLog(const QString& databasePath, int bytes) {
    QByteArray log(bytes, Qt::Uninitialized);
    QRandomGenerator random(62);
    for (char& byte : log) byte = static_cast<char>(random.bounded(256));
    writeBytes(databasePath + QStringLiteral("-wal"), log);
}

}  // namespace zelvik::testing
