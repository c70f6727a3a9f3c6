#pragma once

#include "platform/db/recordset.h"
#include "platform/db/table_defs.h"

#include <QString>

#include <functional>
#include <memory>

namespace zelvik::db {

namespace detail {
class Connection;
}

// One open database file. A default-constructed handle is "not set" (error 91
// on use); a closed one raises 3420. Closing (or destroying, or assigning
// another handle to) a database closes every recordset opened on it, and a
// pending edit or addition is dropped without writing anything.
class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept = default;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file, shared, for reading and writing (read-only when
    // the file cannot be written: then every write raises 3051). A missing
    // folder raises 3044, a missing file 3024 (no file is ever created here), a
    // file that is not a database 3343, a file locked by another program 3045.
    static Database open(const QString& path);

    // Creates a new database file and fills it; an existing file raises 3204.
    // A creation that fails, in the filling too, leaves no file behind: the
    // file it made is removed again, unless another has taken its name.
    static Database create(const QString& path, const std::function<void(Database&)>& fill = {});

    bool isSet() const { return connection_ != nullptr; }
    bool isOpen() const;
    QString path() const;

    // The table collection as it is now (a snapshot, in case-insensitive name order).
    TableDefs tableDefs() const;

    // A new table definition, not in the file until TableDefs::append.
    TableDef createTableDef(const QString& name) const;

    // A table name (case-insensitive; records in stored order) or the text of a
    // SELECT statement in the engine's SQL dialect. A missing table raises 3078.
    Recordset openRecordset(const QString& tableNameOrSql);

    // Runs one action statement in the engine's SQL dialect ("Drop table [x];",
    // "INSERT INTO [x] (...) SELECT ..."). A second statement in the text is
    // refused with 3142 and nothing runs; a SELECT is refused with 3065.
    void execute(const QString& sql);

    // The statements after beginTrans are written to the file together at
    // commitTrans, so that many writes cost one commit; closing the database
    // first drops them. A failed statement inside undoes only its own changes.
    // beginTrans takes the file's write lock at once, waiting for another
    // program's write as every write does (3045 beyond the wait). beginTrans
    // while a transaction is open, and commitTrans without one, raise 3034.
    void beginTrans();
    void commitTrans();

    void close();

private:
    friend class ReadHold;

    explicit Database(std::shared_ptr<detail::Connection> connection);
    detail::Connection& connection() const;
    Recordset openRecordsetReading(const detail::Connection& open, const QString& tableNameOrSql);

    std::shared_ptr<detail::Connection> connection_;
};

}  // namespace zelvik::db
