#include "platform/db/sqlite_errors.h"

#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"

#include <sqlite3.h>

namespace zelvik::db::detail {

namespace {

struct MessageRule {
    const char* fragment;
    int number;
};

// SQLITE_ERROR covers many causes; its message tells them apart.
constexpr MessageRule kGenericErrorRules[] = {
    {"no such table", error::TableNotFound},
    {"no such column", error::UnknownName},
    {"has no column named", error::UnknownName},
    {"syntax error", error::SyntaxError},
    {"incomplete input", error::SyntaxError},
    {"unrecognized token", error::SyntaxError},
    {"already exists", error::TableExists},
    {"duplicate column name", error::DuplicateField},
    {"no such collation", error::SyntaxError},
    {kCSngOverflow, error::Overflow},
    {kCSngNoNumber, error::ConversionError},
};

struct CodeRule {
    int resultCode;
    int number;
};

constexpr CodeRule kCodeRules[] = {
    {SQLITE_BUSY, error::FileInUse},
    {SQLITE_LOCKED, error::TableInUse},
    {SQLITE_READONLY, error::NoPermission},
    {SQLITE_PERM, error::NoPermission},
    {SQLITE_AUTH, error::NoPermission},
    {SQLITE_CANTOPEN, error::NoPermission},
    {SQLITE_NOTADB, error::NotADatabase},
    {SQLITE_CORRUPT, error::Corrupt},
    {SQLITE_FULL, error::DiskFull},
};

}  // namespace

int errorNumberForSqlite(int resultCode, const QString& message) {
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_ERROR) {
        for (const MessageRule& rule : kGenericErrorRules) {
            if (message.contains(QLatin1String(rule.fragment), Qt::CaseInsensitive)) {
                return rule.number;
            }
        }
    }
    for (const CodeRule& rule : kCodeRules) {
        if (rule.resultCode == primary) {
            return rule.number;
        }
    }
    return error::SqliteFailureBase + primary;
}

void raiseSqliteError(sqlite3* db, int resultCode, const QString& context) {
    const QString message = db != nullptr ? QString::fromUtf8(sqlite3_errmsg(db))
                                          : QString::fromUtf8(sqlite3_errstr(resultCode));
    raise(errorNumberForSqlite(resultCode, message), context + QStringLiteral(": ") + message);
}

void raise(int number, const QString& description) {
    throw NumberedError(number, description);
}

}  // namespace zelvik::db::detail
