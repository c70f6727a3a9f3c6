#pragma once

#include <QString>

struct sqlite3;

// Handles of closed databases, kept for the next opening of the same file.
// Every data operation opens the file anew, and with many tables reading the
// schema at each opening costs more than the operation itself; a kept handle
// has it read already and follows any change of the file as an open one does.
namespace zelvik::db::detail::idle_handles {

// A kept handle of the file at `path` (absolute), or nullptr. It is handed out
// only while the path still names the very file it has open, untouched since
// it was kept (no write, no change of its rights), so that it behaves like a
// new one.
sqlite3* take(const QString& path);

// Keeps an idle handle (no transaction, no statement) in place of the one kept
// before, or closes it when it cannot serve as a new one. One in WAL mode is
// closed, so that the log goes into the file; what was kept for the file's
// earlier states goes with it.
void keep(sqlite3* db, const QString& path);

// Closes every kept handle.
void closeAll();

}  // namespace zelvik::db::detail::idle_handles
