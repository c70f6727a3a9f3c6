#pragma once

// SQLite opens its files itself: the database, its journal, its write-ahead
// log and shared memory, and the folder it syncs. Each is opened as the
// program opens every file, without waiting on it: a pipe, socket, device or
// folder at such a name is refused at once, unopened, as a file SQLite cannot
// open.
namespace zelvik::db::detail {

// The open call SQLite makes through its file layer (the signature of its
// replaceable "open"), made through the file calls. What stands at the name
// is looked at first: only a plain file, or the folder SQLite syncs, is
// opened, as asked, and handed back while it is still the file looked at;
// anything else fails with ENXIO. /dev/urandom, SQLite's source of
// randomness, and the /dev/null with which it fills a free standard
// descriptor, are opened as they are.
int openEngineFile(const char* path, int flags, int mode);

// Puts openEngineFile in place of SQLite's own open call, once for the
// process; to be called before the first database is opened.
void installEngineFileOpening();

}  // namespace zelvik::db::detail
