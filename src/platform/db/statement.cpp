#include "platform/db/statement.h"

#include "platform/db/db_errors.h"
#include "platform/db/sqlite_errors.h"

#include <sqlite3.h>

#include <bit>
#include <utility>

namespace zelvik::db::detail {

namespace {

bool onlySeparatorsLeft(const char* tail) {
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        const char c = *tail;
        if (c != ';' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

}  // namespace

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size() + 1), &statement_, &tail);
    if (rc != SQLITE_OK) {
        finalize();
        raiseSqliteError(db, rc, QStringLiteral("SQL \"%1\"").arg(sql));
    }
    if (statement_ == nullptr) {
        raise(error::SyntaxError, QStringLiteral("Empty SQL statement"));
    }
    if (!onlySeparatorsLeft(tail)) {
        finalize();
        raise(error::TrailingText, QStringLiteral("Characters found after end of SQL statement: %1").arg(sql));
    }
}

Statement::~Statement() {
    finalize();
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        finalize();
        db_ = other.db_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void Statement::finalize() noexcept {
    if (statement_ != nullptr) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    const int code = sqlite3_extended_errcode(db_);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(statement_);
    raise(errorNumberForSqlite(code, message),
          QStringLiteral("%1 (in \"%2\")").arg(message, QString::fromUtf8(sqlite3_sql(statement_))));
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(statement_);
}

void Statement::bind(int position, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(statement_, position);
        break;
    case Value::Kind::Text: {
        const QByteArray utf8 = value.text().toUtf8();
        rc = sqlite3_bind_text(statement_, position, utf8.constData(), static_cast<int>(utf8.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    case Value::Kind::Integer:
        rc = sqlite3_bind_int64(statement_, position, value.integer());
        break;
    case Value::Kind::Single:
        rc = sqlite3_bind_double(statement_, position, static_cast<double>(value.single()));
        break;
    case Value::Kind::Double:
        rc = sqlite3_bind_double(statement_, position, value.dbl());
        break;
    }
    if (rc != SQLITE_OK) {
        raiseSqliteError(db_, rc, QStringLiteral("binding a value"));
    }
}

void Statement::bind(int position, std::int64_t number) {
    bind(position, Value(number));
}

void Statement::bind(int position, const StoredCell& cell) {
    using Storage = StoredCell::Storage;
    const char* bytes = cell.bytes.constData();
    const auto size = static_cast<int>(cell.bytes.size());
    int rc = SQLITE_OK;
    switch (cell.storage) {
    case Storage::Null:
        rc = sqlite3_bind_null(statement_, position);
        break;
    case Storage::Integer:
        rc = sqlite3_bind_int64(statement_, position, std::bit_cast<sqlite3_int64>(cell.number));
        break;
    case Storage::Real:
        rc = sqlite3_bind_double(statement_, position, std::bit_cast<double>(cell.number));
        break;
    case Storage::Text:
        rc = sqlite3_bind_text(statement_, position, bytes, size, SQLITE_TRANSIENT);
        break;
    case Storage::Blob:
        rc = sqlite3_bind_blob(statement_, position, bytes, size, SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) {
        raiseSqliteError(db_, rc, QStringLiteral("binding a stored value"));
    }
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

QString Statement::columnDeclaredType(int column) const {
    const char* declared = sqlite3_column_decltype(statement_, column);
    return declared != nullptr ? QString::fromUtf8(declared) : QString();
}

std::int64_t Statement::columnInteger(int column) const {
    return sqlite3_column_int64(statement_, column);
}

Value Statement::columnRawValue(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(statement_, column));
    case SQLITE_NULL:
        return Value();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return Value(QString::fromUtf8(text, sqlite3_column_bytes(statement_, column)));
    }
    }
}

StoredCell Statement::columnCell(int column) const {
    using Storage = StoredCell::Storage;
    // The type first: asking for the value in another form would convert it.
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return {Storage::Integer, std::bit_cast<std::uint64_t>(sqlite3_column_int64(statement_, column)), {}};
    case SQLITE_FLOAT:
        return {Storage::Real, std::bit_cast<std::uint64_t>(sqlite3_column_double(statement_, column)), {}};
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return {Storage::Text, 0, QByteArray(text, sqlite3_column_bytes(statement_, column))};
    }
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return {Storage::Blob, 0, QByteArray(blob, sqlite3_column_bytes(statement_, column))};
    }
    default:
        return {};
    }
}

Value Statement::columnValue(int column, FieldType type) const {
    const int stored = sqlite3_column_type(statement_, column);
    if (stored == SQLITE_NULL) {
        return Value();
    }
    const bool numeric = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
    switch (type) {
    case FieldType::Integer:
    case FieldType::Long:
        return numeric ? Value(static_cast<std::int64_t>(sqlite3_column_int64(statement_, column)))
                       : columnRawValue(column);
    case FieldType::Single:
        return numeric ? Value(static_cast<float>(sqlite3_column_double(statement_, column)))
                       : columnRawValue(column);
    case FieldType::Double:
        return numeric ? Value(sqlite3_column_double(statement_, column)) : columnRawValue(column);
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    const Value raw = columnRawValue(column);
    return raw.kind() == Value::Kind::Text ? raw : Value(raw.toText());
}

bool Statement::isReadOnly() const {
    return sqlite3_stmt_readonly(statement_) != 0;
}

}  // namespace zelvik::db::detail
