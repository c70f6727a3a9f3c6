#pragma once

#include "platform/db/field_type.h"
#include "platform/db/stored_cell.h"
#include "platform/db/value.h"

#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace zelvik::db::detail {

// One prepared SQLite statement, finalised with its owner. Preparing refuses a
// text that holds more than one statement (3142).
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs to the next row: true while there is one. Failures raise their number.
    bool step();
    // Runs to the end, for statements without rows.
    void run();
    // Ends the run and releases its locks; bindings stay.
    void reset();

    void bind(int position, const Value& value);
    void bind(int position, std::int64_t number);
    void bind(int position, const StoredCell& cell);

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;
    std::int64_t columnInteger(int column) const;
    // The column read as the given type: Null stays Null.
    Value columnValue(int column, FieldType type) const;
    // The column as SQLite holds it.
    Value columnRawValue(int column) const;
    // The column exactly as the file holds it, bytes and all.
    StoredCell columnCell(int column) const;

    bool isReadOnly() const;

private:
    void finalize() noexcept;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace zelvik::db::detail
