#pragma once

#include <QString>

namespace zelvik::db {

// A statement of the engine's SQL dialect made ready for SQLite.
struct TranslatedSql {
    // The statement for SQLite: [bracketed] names quoted, "double-quoted" texts
    // as string literals, every ORDER BY term sorted without regard to case and,
    // over a single table, ties broken by insertion order.
    QString sql;
    // For "SELECT * FROM <one table> [WHERE ...] [ORDER BY ...]": the table's
    // name, and the same selection as row ids in the same order.
    QString singleTable;
    QString rowIdSql;
};

// Raises 3075 for an unclosed quote or bracket.
TranslatedSql translateSql(const QString& engineSql);

// A name quoted for SQLite, whatever characters it holds.
QString quoteIdentifier(const QString& name);

// The collation that sorts text without regard to case.
inline constexpr const char* kTextCollation = "zelvik_text";

}  // namespace zelvik::db
