#pragma once

#include <QString>

struct sqlite3;

namespace zelvik::db::detail {

// The engine error number for an SQLite result code and its message.
int errorNumberForSqlite(int resultCode, const QString& message);

// Raises the NumberedError for a failed SQLite call on `db` (may be null).
[[noreturn]] void raiseSqliteError(sqlite3* db, int resultCode, const QString& context);

[[noreturn]] void raise(int number, const QString& description);

}  // namespace zelvik::db::detail
