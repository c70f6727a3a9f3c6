#pragma once

#include <QString>

#include <functional>

namespace zelvik::db {

// A statement of the engine's SQL dialect made ready for SQLite.
struct TranslatedSql {
    // The statement for SQLite: [bracketed] names quoted, "double-quoted" texts
    // as string literals, every ORDER BY term sorted without regard to case and,
    // over a single table, ties broken by insertion order.
    QString sql;
    // For "SELECT * FROM <one table> [WHERE ...] [ORDER BY ...]": the table's
    // name, the same selection as row ids in the same order, and the name
    // under which it reaches them.
    QString singleTable;
    QString rowIdSql;
    QString rowIdName;
    // Where the selection is all of the table's rows: the same selection of
    // the two row ids ?1 and ?2, in the same order.
    QString rowPairSql;
};

// The name that reaches a table's row id (a column may take "rowid" for itself).
using RowIdNameOf = std::function<QString(const QString& table)>;

// Raises 3075 for an unclosed quote or bracket. Without rowIdNameOf every
// table's row id is reached as "rowid".
TranslatedSql translateSql(const QString& engineSql, const RowIdNameOf& rowIdNameOf = {});

// A name quoted for SQLite, whatever characters it holds.
QString quoteIdentifier(const QString& name);

// The collation that sorts text without regard to case.
inline constexpr const char* kTextCollation = "zelvik_text";

}  // namespace zelvik::db
