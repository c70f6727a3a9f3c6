#pragma once

// The names beside a database at which SQLite opens files of its own, each
// with the journal mode in which it does: the shared memory belongs to the
// write-ahead log (another program may have set that mode).

#include "support/other_program.h"

#include <QString>

#include <ostream>

namespace zelvik::testing {

struct EngineSideFile {
    const char* suffix;
    bool writeAheadLog;

    QString besides(const QString& database) const { return database + QString::fromLatin1(suffix); }

    // Puts the database into the journal mode in which the file is opened.
    void prepare(const QString& database) const {
        if (writeAheadLog) OtherProgram(database).execute("PRAGMA journal_mode=WAL");
    }
};

inline void PrintTo(const EngineSideFile& file, std::ostream* out) { *out << file.suffix; }

inline const EngineSideFile kEngineSideFiles[] = {{"-journal", false}, {"-wal", false}, {"-shm", true}};

}  // namespace zelvik::testing
