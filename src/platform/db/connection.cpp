#include "platform/db/connection.h"

#include "platform/db/db_errors.h"
#include "platform/db/engine_file_opening.h"
#include "platform/db/engine_sql.h"
#include "platform/db/idle_handles.h"
#include "platform/db/recordset_state.h"
#include "platform/db/schema_cache.h"
#include "platform/db/sqlite_errors.h"
#include "platform/db/sqlite_functions.h"
#include "platform/db/text_compare.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace zelvik::db::detail {

namespace {

// Waits this long for another program's short write before reporting a lock,
// as long as for every other file the program shares.
constexpr int kBusyTimeoutMs = 2000;
// Marks files this layer created ("ZELV").
constexpr int kApplicationId = 0x5A454C56;

void checkFolder(const QString& path) {
    if (path.trimmed().isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        raise(error::InvalidPath, QStringLiteral("'%1' is not a valid path").arg(path));
    }
}

void checkOpenable(const QString& path) {
    checkFolder(path);
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) {
        raise(error::FileNotFound, QStringLiteral("Could not find file '%1'").arg(path));
    }
    if (!file.isReadable()) {
        raise(error::NoPermission, QStringLiteral("No permission to read '%1'").arg(path));
    }
    if (!file.isFile() || file.size() == 0) {
        // SQLite would take an empty file, or a device, for an empty database
        // and write into it; a pipe it fails on with an input/output error.
        raise(error::NotADatabase, QStringLiteral("Unrecognized database format '%1'").arg(path));
    }
}

}  // namespace

void Connection::HandleCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }

Connection::Connection(Handle db, QString path) : db_(std::move(db)), path_(std::move(path)) {}

Connection::~Connection() {
    close();
}

Connection::Handle Connection::openHandle(const QString& path, int flags) {
    installEngineFileOpening();
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, flags, nullptr);
    // Even a failed open can leave a handle that must be closed.
    Handle db(opened);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db.get())) : QString();
        raise(errorNumberForSqlite(rc, message), QStringLiteral("Opening '%1': %2").arg(path, message));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Sorting a large table stays in memory instead of spilling to temporary files.
    // A commit is the journal's deletion: unless the folder is synced after it,
    // a power cut can bring the journal back and the next open rolls back.
    const int pragmas = sqlite3_exec(
        db.get(), "PRAGMA cache_size = -16384; PRAGMA temp_store = MEMORY; PRAGMA synchronous = EXTRA", nullptr,
        nullptr, nullptr);
    if (pragmas != SQLITE_OK) {
        raiseSqliteError(db.get(), pragmas, QStringLiteral("Opening '%1'").arg(path));
    }
    registerEngineFunctions(db.get());
    return db;
}

std::shared_ptr<Connection> Connection::open(const QString& path) {
    checkOpenable(path);
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    Handle db(idle_handles::take(absolutePath));
    if (db == nullptr) {
        db = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    }
    std::shared_ptr<Connection> connection(new Connection(std::move(db), absolutePath));
    // SQLite reads the file lazily; reading the schema now tells a database from
    // any other file and finds a lock at once.
    connection->run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return connection;
}

MadeFile makeDatabaseFile(const QString& path) {
    checkFolder(path);
    // With the rights SQLite gives a database file it makes.
    std::optional<MadeFile> made = MadeFile::make(QFile::encodeName(path), 0644);
    if (made) return *made;
    if (errno == EEXIST) {
        raise(error::DatabaseExists, QStringLiteral("Database '%1' already exists").arg(path));
    }
    raise(error::NoPermission, QStringLiteral("Opening '%1': unable to open database file").arg(path));
}

std::shared_ptr<Connection> Connection::create(const QString& path) {
    Handle db = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    // Writes the first page, so that the new file is a database at once.
    Statement(db.get(), QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)).run();
    return std::shared_ptr<Connection>(new Connection(std::move(db), QFileInfo(path).absoluteFilePath()));
}

sqlite3* Connection::handle() const {
    if (db_ == nullptr) {
        raise(error::ObjectInvalid, QStringLiteral("Object invalid or no longer set (database closed)"));
    }
    return db_.get();
}

void Connection::close() noexcept {
    if (db_ == nullptr) {
        return;
    }
    // Closing a recordset detaches it, so work on a copy.
    const std::vector<RecordsetState*> open = recordsets_;
    for (RecordsetState* recordset : open) {
        recordset->closeQuietly();
    }
    recordsets_.clear();
    idle_handles::keep(db_.release(), path_);
}

bool Connection::readOnly() const {
    return sqlite3_db_readonly(handle(), "main") == 1;
}

QStringList Connection::tableNames() const {
    ReadTransaction reading(*this);
    const std::optional<FileStamp> stamp = committedStamp();
    if (stamp) {
        if (std::optional<QStringList> kept = schema_cache::tableNames(path_, *stamp)) return *kept;
    }
    Statement statement = prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    QStringList names;
    while (statement.step()) {
        names << statement.columnValue(0, FieldType::Memo).toText();
    }
    if (stamp) schema_cache::storeTableNames(path_, *stamp, names);
    reading.commit();
    return names;
}

std::optional<QString> Connection::storedTableName(const QString& name) const {
    const QStringList names = tableNames();
    // The engine keeps no two names that differ in case only, so an exact match
    // is the one match; most names asked for come from the list itself.
    if (names.contains(name)) return name;
    for (const QString& stored : names) {
        if (equalIgnoringCase(stored, name)) {
            return stored;
        }
    }
    return std::nullopt;
}

std::vector<ColumnInfo> Connection::columnsOf(const QString& table) const {
    ReadTransaction reading(*this);
    const std::optional<FileStamp> stamp = committedStamp();
    if (stamp) {
        if (std::optional<std::vector<ColumnInfo>> kept = schema_cache::columns(path_, *stamp, table)) return *kept;
    }
    // The pragma itself is cheaper to prepare than its table-valued form.
    Statement statement = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    std::vector<ColumnInfo> columns;
    while (statement.step()) {
        const TypeAndSize type = typeFromDeclaration(statement.columnValue(2, FieldType::Memo).toText());
        columns.push_back({statement.columnValue(1, FieldType::Memo).toText(), type.type, type.size});
    }
    if (stamp) schema_cache::storeColumns(path_, *stamp, table, columns);
    reading.commit();
    return columns;
}

QString Connection::rowIdName(const QString& table) const {
    return rowIdName(table, columnsOf(table));
}

QString Connection::rowIdName(const QString& table, const std::vector<ColumnInfo>& columns) {
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        const QString name = QString::fromLatin1(alias);
        const bool taken = std::any_of(columns.begin(), columns.end(),
                                       [&](const ColumnInfo& column) { return equalIgnoringCase(column.name, name); });
        if (!taken) {
            return name;
        }
    }
    raise(error::UnknownName, QStringLiteral("The records of '%1' cannot be addressed: its columns take every name of "
                                             "the row id").arg(table));
}

std::optional<FileStamp> Connection::stampOnDisk() const {
    return stampOf(handle(), path_);
}

std::optional<FileStamp> Connection::committedStamp() const {
    if (sqlite3_txn_state(handle(), "main") != SQLITE_TXN_READ) {
        return std::nullopt;
    }
    if (!holding_) return stampOnDisk();
    if (!heldStamp_) heldStamp_ = stampOnDisk();
    return heldStamp_;
}

void Connection::attach(RecordsetState* recordset) {
    recordsets_.push_back(recordset);
}

void Connection::detach(RecordsetState* recordset) {
    std::erase(recordsets_, recordset);
}

ReadTransaction::ReadTransaction(const Connection& connection) : connection_(connection) {
    if (sqlite3_get_autocommit(connection.handle()) != 0) {
        connection.run(QStringLiteral("BEGIN"));
        try {
            // The first read takes the shared lock that holds the file still.
            connection.run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (...) {
            // A lock found here must not leave the connection inside a transaction.
            sqlite3_exec(connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        active_ = true;
        connection.holding_ = true;
    }
}

ReadTransaction::~ReadTransaction() {
    if (active_ && connection_.isOpen()) {
        release();
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void ReadTransaction::commit() {
    if (active_) {
        active_ = false;
        release();
        connection_.run(QStringLiteral("COMMIT"));
    }
}

void ReadTransaction::release() const {
    connection_.holding_ = false;
    connection_.heldStamp_.reset();
}

}  // namespace zelvik::db::detail
