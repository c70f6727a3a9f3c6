#pragma once

#include <QString>

struct sqlite3;

namespace zelvik::db::detail {

// Failures of the engine's own functions, told apart by their messages.
inline constexpr const char* kCSngOverflow = "CSng: overflow";
inline constexpr const char* kCSngNoNumber = "CSng: no number";

// The engine error number for an SQLite result code and its message.
int errorNumberForSqlite(int resultCode, const QString& message);

// Raises the NumberedError for a failed SQLite call on `db` (may be null).
[[noreturn]] void raiseSqliteError(sqlite3* db, int resultCode, const QString& context);

[[noreturn]] void raise(int number, const QString& description);

}  // namespace zelvik::db::detail
