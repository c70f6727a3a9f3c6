#include "platform/db/journal_mode.h"

#include <sqlite3.h>

namespace zelvik::db::detail {

bool runsInWalMode(sqlite3* db) {
    // The query form only reads the mode SQLite keeps for the open file.
    sqlite3_stmt* query = nullptr;
    const bool asked = sqlite3_prepare_v2(db, "PRAGMA main.journal_mode", -1, &query, nullptr) == SQLITE_OK &&
                       sqlite3_step(query) == SQLITE_ROW;
    const unsigned char* mode = asked ? sqlite3_column_text(query, 0) : nullptr;
    const bool wal = mode == nullptr || sqlite3_stricmp(reinterpret_cast<const char*>(mode), "wal") == 0;
    sqlite3_finalize(query);
    return wal;
}

}  // namespace zelvik::db::detail
