#pragma once

#include "platform/basic/made_file.h"
#include "platform/db/column_info.h"
#include "platform/db/file_stamp.h"
#include "platform/db/statement.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace zelvik::db::detail {

class RecordsetState;

// The empty file a new database starts from, made by this program itself: a
// missing folder raises 3044, anything at the name already 3204.
MadeFile makeDatabaseFile(const QString& path);

// The SQLite connection behind a Database handle and the recordsets opened on
// it. Closing it closes them first, so no statement outlives its connection;
// the SQLite handle itself is closed however the connection ends.
class Connection {
public:
    static std::shared_ptr<Connection> open(const QString& path);
    // The empty file makeDatabaseFile made, opened as a new database.
    static std::shared_ptr<Connection> create(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }
    // The live handle; a closed connection raises 3420.
    sqlite3* handle() const;
    void close() noexcept;

    Statement prepare(const QString& sql) const { return Statement(handle(), sql); }
    void run(const QString& sql) const { prepare(sql).run(); }
    bool readOnly() const;

    // Table names as stored, of every table in the file.
    QStringList tableNames() const;
    // The stored name of a table, looked up without regard to case.
    std::optional<QString> storedTableName(const QString& name) const;
    std::vector<ColumnInfo> columnsOf(const QString& table) const;
    // The name that reaches the table's SQLite row id: "rowid", "_rowid_" or
    // "oid", the first that no column of the table takes for itself. A table
    // whose columns take all three raises 3061.
    QString rowIdName(const QString& table) const;
    static QString rowIdName(const QString& table, const std::vector<ColumnInfo>& columns);

    // The stamp of the file as it is on disk now.
    std::optional<FileStamp> stampOnDisk() const;
    // The stamp under which what this connection reads may be kept: only while
    // a read transaction holds the file still and no write of its own is
    // pending, which the file does not show yet, and never in WAL mode.
    std::optional<FileStamp> committedStamp() const;

    void attach(RecordsetState* recordset);
    void detach(RecordsetState* recordset);

private:
    struct HandleCloser {
        void operator()(sqlite3* db) const noexcept;
    };
    using Handle = std::unique_ptr<sqlite3, HandleCloser>;

    Connection(Handle db, QString path);
    // A handle set up as every connection needs it; any failure on the way
    // closes it again and raises the engine's error.
    static Handle openHandle(const QString& path, int flags);

    friend class ReadTransaction;

    Handle db_;
    QString path_;
    std::vector<RecordsetState*> recordsets_;
    // While a read transaction of this layer's holds the file, its stamp cannot
    // change: it is read once for all the opening and reading done meanwhile.
    mutable bool holding_ = false;
    mutable std::optional<FileStamp> heldStamp_;
};

// A read transaction for the life of the guard (none when one is running).
class ReadTransaction {
public:
    explicit ReadTransaction(const Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    void commit();

private:
    void release() const;

    const Connection& connection_;
    bool active_ = false;
};

}  // namespace zelvik::db::detail
