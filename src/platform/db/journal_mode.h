#pragma once

struct sqlite3;

namespace zelvik::db::detail {

// Whether SQLite runs the connection in WAL mode, committing into the log
// beside the file rather than into the file; also where the connection cannot
// say. The file's header need not tell: at the start of each read a
// connection in rollback mode takes any non-empty log it finds for the file's
// own and keeps it until it is closed. Read from the connection's own state
// without a file call; within a transaction it holds for the whole of it.
bool runsInWalMode(sqlite3* db);

}  // namespace zelvik::db::detail
