#pragma once

// SQLite opens its files itself: the database, its journal, its write-ahead
// log and shared memory, and the folder it syncs. Each is opened as the
// program opens every file, without waiting on it: a pipe, socket or device
// at such a name is refused at once, as a file SQLite cannot open.
namespace zelvik::db::detail {

// The open call SQLite makes through its file layer (the signature of its
// replaceable "open"): only a plain file or a folder is handed back, opened as
// asked; anything else fails with ENXIO. /dev/urandom, SQLite's source of
// randomness, is opened as it is.
int openEngineFile(const char* path, int flags, int mode);

// Puts openEngineFile in place of SQLite's own open call, once for the
// process; to be called before the first database is opened.
void installEngineFileOpening();

}  // namespace zelvik::db::detail
