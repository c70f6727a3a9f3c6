#include "platform/db/database.h"

#include "platform/db/before_own_write.h"
#include "platform/db/connection.h"
#include "platform/db/db_errors.h"
#include "platform/db/engine_sql.h"
#include "platform/db/recordset_state.h"
#include "platform/db/sqlite_errors.h"

#include <sqlite3.h>

namespace zelvik::db {

namespace {

bool looksLikeSelect(const QString& text) {
    const QString start = text.trimmed();
    return start.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
           (start.size() == 6 || !start[6].isLetterOrNumber());
}

RowIdNameOf rowIdNames(const detail::Connection& connection) {
    return [&connection](const QString& table) { return connection.rowIdName(table); };
}

}  // namespace

Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

Database::~Database() {
    if (connection_) {
        connection_->close();
    }
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        if (connection_) {
            connection_->close();
        }
        connection_ = std::move(other.connection_);
    }
    return *this;
}

Database Database::open(const QString& path) {
    return Database(detail::Connection::open(path));
}

Database Database::create(const QString& path, const std::function<void(Database&)>& fill) {
    const MadeFile made = detail::makeDatabaseFile(path);
    Database database;
    try {
        database = Database(detail::Connection::create(path));
        if (fill) fill(database);
    } catch (...) {
        // Removed while its handle is still open, so that closing it lets go of
        // the file instead of keeping the handle for the next opening.
        made.removeIfStillNamed();
        throw;
    }
    return database;
}

detail::Connection& Database::connection() const {
    if (!connection_) {
        detail::raise(error::ObjectNotSet, QStringLiteral("Object variable not set (database)"));
    }
    connection_->handle();  // 3420 when closed
    return *connection_;
}

bool Database::isOpen() const {
    return connection_ && connection_->isOpen();
}

QString Database::path() const {
    return connection_ ? connection_->path() : QString();
}

TableDefs Database::tableDefs() const {
    connection();
    return TableDefs(connection_);
}

TableDef Database::createTableDef(const QString& name) const {
    connection();
    return TableDef(connection_, name, 0, false);
}

Recordset Database::openRecordset(const QString& tableNameOrSql) {
    const detail::Connection& open = connection();
    // One look at the file finds the table and its columns; its records are read when first asked for.
    detail::ReadTransaction reading(open);
    Recordset recordset = openRecordsetReading(open, tableNameOrSql);
    reading.commit();
    return recordset;
}

Recordset Database::openRecordsetReading(const detail::Connection& open, const QString& tableNameOrSql) {
    if (const std::optional<QString> stored = open.storedTableName(tableNameOrSql)) {
        return Recordset(detail::RecordsetState::openTable(connection_, *stored));
    }
    if (!looksLikeSelect(tableNameOrSql)) {
        detail::raise(error::TableNotFound,
                      QStringLiteral("Cannot find the input table or query '%1'").arg(tableNameOrSql));
    }
    return Recordset(detail::RecordsetState::openQuery(connection_, translateSql(tableNameOrSql, rowIdNames(open))));
}

void Database::execute(const QString& sql) {
    const detail::Connection& open = connection();
    detail::Statement statement = open.prepare(translateSql(sql, rowIdNames(open)).sql);
    if (statement.columnCount() > 0 && statement.isReadOnly()) {
        detail::raise(error::SelectNotExecutable, QStringLiteral("Cannot execute a select query: %1").arg(sql));
    }
    statement.run();
}

void Database::beginTrans() {
    const detail::Connection& open = connection();
    if (sqlite3_get_autocommit(open.handle()) == 0) {
        detail::raise(error::TransactionState, QStringLiteral("A transaction is already open"));
    }
    detail::runBeforeOwnWrite();
    // The write lock first, as every write of this program's: a transaction
    // that reads before it writes is refused the lock at once, not waited for.
    open.run(QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commitTrans() {
    const detail::Connection& open = connection();
    if (sqlite3_get_autocommit(open.handle()) != 0) {
        detail::raise(error::TransactionState, QStringLiteral("Commit without a transaction"));
    }
    open.run(QStringLiteral("COMMIT"));
}

void Database::close() {
    connection().close();
}

}  // namespace zelvik::db
