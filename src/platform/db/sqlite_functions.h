#pragma once

struct sqlite3;

namespace zelvik::db::detail {

// Gives a connection the engine's `like` (in place of SQLite's own), its
// conversion CSng and the collation that sorts text without regard to case;
// a refusal raises the engine's error.
void registerEngineFunctions(sqlite3* db);

}  // namespace zelvik::db::detail
