#pragma once

#include "platform/db/connection.h"
#include "platform/db/engine_sql.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/record_identity.h"
#include "platform/db/recordset.h"
#include "platform/db/statement.h"
#include "platform/db/value.h"

#include <memory>
#include <optional>
#include <vector>

namespace zelvik::db::detail {

// The working part of a Recordset. Records are addressed by SQLite row id. A
// table's recordset learns its fields at opening and reads no record until a
// position, a count or a record is first asked of it: then it loads its row
// ids, and that order and membership hold from there on. A result that is not
// one table's rows is held in memory from the opening and cannot be updated.
class RecordsetState {
public:
    static std::shared_ptr<RecordsetState> openTable(const std::shared_ptr<Connection>& connection,
                                                     const QString& storedName);
    static std::shared_ptr<RecordsetState> openQuery(const std::shared_ptr<Connection>& connection,
                                                     const TranslatedSql& sql);
    ~RecordsetState();
    RecordsetState(const RecordsetState&) = delete;
    RecordsetState& operator=(const RecordsetState&) = delete;

    bool isOpen() const { return connection_ != nullptr && connection_->isOpen(); }
    void close();
    void closeQuietly() noexcept;

    long recordCount();
    bool eof();
    bool bof();
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long rows);
    std::optional<std::int64_t> bookmark();
    void moveToBookmark(std::int64_t rowId);
    std::optional<RecordIdentity> identity();
    RecordFinding moveToRecord(const RecordIdentity& identity);

    int fieldCount() const;
    int fieldIndex(const QString& name) const;
    const ColumnInfo& column(int index) const;
    Value value(int index);
    void setValue(int index, const Value& value);

    void edit();
    void addNew();
    void update();
    void cancelUpdate();
    EditMode editMode() const;
    void deleteRecord();

private:
    explicit RecordsetState(std::shared_ptr<Connection> connection);

    void loadRowIds(const QString& rowIdSql, const QString& rowPairSql);
    void loadResult(const QString& sql);

    void requireOpen() const;
    // Open, with its row ids loaded if this is the first ask for them.
    void requireRows();
    void requireUpdatable() const;
    void requireCurrent();
    void requirePending() const;
    void requireAnyRecord();

    long size() const { return static_cast<long>(rowIds_->size()); }
    bool isLive(long position) const;
    long nextLive(long position) const;
    long previousLive(long position) const;
    RowIds& ownRowIds();

    // Read anew when `seen` asks for the row's identity, from the same read.
    const std::vector<Value>& currentRow(std::optional<RecordIdentity>* seen = nullptr);
    const std::vector<Value>& readRow(std::int64_t rowId, std::optional<RecordIdentity>* seen);
    // Under a write's lock: the row that still holds what was confirmed of the
    // record at `rowId`, wherever another program's compaction put it (3167
    // when no row holds it and the row id is free, 3197 otherwise).
    std::int64_t rowAsConfirmed(std::int64_t rowId) const;
    // The current position names the row just written, where it was renumbered.
    void followRenumbering(std::int64_t written);
    // A move leaves the record: its edit and what was confirmed of it go.
    void leaveRecord();
    void insertBuffer();
    void updateBuffer();

    std::shared_ptr<Connection> connection_;
    QString table_;  // empty for a result held in memory
    QString rowId_;  // the name that reaches the table's row id
    std::vector<ColumnInfo> columns_;
    struct RowIdSelection {
        QString inOrder;
        QString ofTwo;  // see Keyset::pairSql
    };
    // Until the first ask for a position, a count or a record.
    std::optional<RowIdSelection> rowIdsToLoad_;
    std::shared_ptr<const RowIds> rowIds_;
    std::vector<bool> deleted_;  // empty until a record is deleted
    long live_ = 0;
    long position_ = 0;  // -1 before the first record, size() after the last

    std::vector<std::vector<Value>> result_;  // rows of a result held in memory
    std::optional<Statement> rowReader_;
    std::optional<std::int64_t> cachedRowId_;
    std::vector<Value> cachedRow_;
    // A row's values as last found again or put into an edit: a write to that
    // row expects the file to hold them still, or it writes nothing.
    std::optional<RecordIdentity> confirmed_;

    EditMode mode_ = EditMode::None;
    std::int64_t editedRowId_ = 0;
    std::vector<Value> buffer_;
    std::vector<bool> assigned_;
};

}  // namespace zelvik::db::detail
