/*
 * Keeps the records of a recordset as a list of row ids with a position in it, and reads the
 * current row from the file when it is asked for. The list is loaded at first need through
 * requireRows; a SELECT that is not one table's rows is read whole at opening and cannot be
 * changed. Edits go into a buffer that update() writes. The identity in confirmed_ ties a write to
 * the values seen earlier: the row is looked up again inside the write's transaction. Positions
 * run from -1 (BOF) to size() (EOF), and deleted records keep theirs.
 */
#include "platform/db/recordset_state.h"

#include "platform/basic/numbered_error.h"
#include "platform/db/db_errors.h"
#include "platform/db/own_write.h"
#include "platform/db/record_finding.h"
#include "platform/db/sqlite_errors.h"
#include "platform/db/text_compare.h"
#include "platform/db/value_conversion.h"

#include <sqlite3.h>

#include <algorithm>
#include <numeric>

namespace zelvik::db::detail {

namespace {

// A declared type wins. An expression has none and is judged by its value in the first row alone:
// 1.5 there gives Double, and a text gives Memo even if numbers follow.
FieldType typeOfResultColumn(const Statement& statement, int column, const Value& firstValue) {
    const QString declared = statement.columnDeclaredType(column);
    if (!declared.isEmpty()) {
        return typeFromDeclaration(declared).type;
    }
    switch (firstValue.kind()) {
    case Value::Kind::Integer:
        return FieldType::Long;
    case Value::Kind::Single:
    case Value::Kind::Double:
        return FieldType::Double;
    default:
        return FieldType::Memo;
    }
}

}  // namespace

RecordsetState::RecordsetState(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

// The connection holds a plain pointer to this object, which closing takes back.
RecordsetState::~RecordsetState() {
    closeQuietly();
}

std::shared_ptr<RecordsetState> RecordsetState::openTable(const std::shared_ptr<Connection>& connection,
                                                          const QString& storedName) {
    std::shared_ptr<RecordsetState> state(new RecordsetState(connection));
    state->table_ = storedName;
    state->columns_ = connection->columnsOf(storedName);
    state->rowId_ = Connection::rowIdName(storedName, state->columns_);
    const QString table = quoteIdentifier(storedName);
    // The second statement returns two given rows in the order of the first: asked for 9 and 4, it
    // gives 4, then 9. Both texts are filled by a single arg() call, so a "%1" within a table name
    // stays as it is.
    state->rowIdsToLoad_ = RowIdSelection{
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(state->rowId_, table),
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (?1, ?2) ORDER BY %1").arg(state->rowId_, table)};
    connection->attach(state.get());
    return state;
}

std::shared_ptr<RecordsetState> RecordsetState::openQuery(const std::shared_ptr<Connection>& connection,
                                                          const TranslatedSql& sql) {
    std::shared_ptr<RecordsetState> state(new RecordsetState(connection));
    // The fields are those of the whole table here, since records are later read with SELECT *.
    if (!sql.singleTable.isEmpty()) {
        state->table_ = connection->storedTableName(sql.singleTable).value_or(sql.singleTable);
        state->rowId_ = sql.rowIdName;
        // Preparing reads no record but finds a wrong name or clause at the opening.
        connection->prepare(sql.rowIdSql);
        state->rowIdsToLoad_ = RowIdSelection{sql.rowIdSql, sql.rowPairSql};
        state->columns_ = connection->columnsOf(state->table_);
    } else {
        state->loadResult(sql.sql);
    }
    connection->attach(state.get());
    return state;
}

// The stamp and the row ids are read in one transaction, so that a cached list belongs to exactly
// the file state its stamp names. Without a stamp the list is read from the file and not cached.
void RecordsetState::loadRowIds(const QString& rowIdSql, const QString& rowPairSql) {
    ReadTransaction transaction(*connection_);
    const std::optional<FileStamp> stamp = connection_->committedStamp();
    rowIds_ = stamp ? keyset_cache::find(connection_->path(), rowIdSql, *stamp) : nullptr;
    if (rowIds_ == nullptr) {
        auto rowIds = std::make_shared<RowIds>();
        Statement statement = connection_->prepare(rowIdSql);
        while (statement.step()) {
            rowIds->push_back(statement.columnInteger(0));
        }
        // The cache and this recordset now share one list, so changes must go through ownRowIds.
        if (stamp) keyset_cache::store(connection_->path(), *stamp, {rowIdSql, table_, rowPairSql, rowIds});
        rowIds_ = std::move(rowIds);
    }
    transaction.commit();
    live_ = size();
}

void RecordsetState::loadResult(const QString& sql) {
    Statement statement = connection_->prepare(sql);
    // Checked before the first step, because stepping a writing statement would already carry it
    // out.
    if (!statement.isReadOnly()) {
        raise(error::InvalidOperation, QStringLiteral("Invalid operation: not a selection: %1").arg(sql));
    }
    while (statement.step()) {
        std::vector<Value> row;
        for (int column = 0; column < statement.columnCount(); ++column) {
            row.push_back(statement.columnRawValue(column));
        }
        result_.push_back(std::move(row));
    }
    // The columns come after the rows because a column without a declared type takes it from the
    // first row.
    for (int column = 0; column < statement.columnCount(); ++column) {
        const Value first = result_.empty() ? Value() : result_.front()[static_cast<std::size_t>(column)];
        columns_.push_back({statement.columnName(column), typeOfResultColumn(statement, column, first), 0});
    }
    // A result has no row ids of its own, so its rows are numbered 0, 1, 2 and so on, and
    // currentRow uses the number as an index into result_.
    auto rowIds = std::make_shared<RowIds>(result_.size());
    std::iota(rowIds->begin(), rowIds->end(), 0);
    rowIds_ = std::move(rowIds);
    live_ = size();
}

void RecordsetState::close() {
    requireOpen();
    closeQuietly();
}

// May be called repeatedly: the destructor runs it again after close(). The reader goes before the
// connection is released, since its statement belongs to that connection.
void RecordsetState::closeQuietly() noexcept {
    if (connection_ == nullptr) {
        return;
    }
    mode_ = EditMode::None;
    rowReader_.reset();
    connection_->detach(this);
    connection_.reset();
}

// --- position -------------------------------------------------------------

bool RecordsetState::isLive(long position) const {
    return deleted_.empty() || !deleted_[static_cast<std::size_t>(position)];
}

// Gives size(), the EOF position, when no live record follows. With four records and position 1
// deleted, 0 leads to 2, and -1 leads to 0.
long RecordsetState::nextLive(long position) const {
    do {
        ++position;
    } while (position < size() && !isLive(position));
    return position;
}

// The mirror of nextLive: it gives -1, the BOF position, when no live record precedes, and
// starting from size() it gives the last live record.
long RecordsetState::previousLive(long position) const {
    do {
        --position;
    } while (position >= 0 && !isLive(position));
    return position;
}

long RecordsetState::recordCount() {
    requireRows();
    return live_;
}

bool RecordsetState::eof() {
    requireRows();
    // With no live record left, EOF and BOF are both true, whatever the position.
    return live_ == 0 || position_ >= size();
}

bool RecordsetState::bof() {
    requireRows();
    return live_ == 0 || position_ < 0;
}

void RecordsetState::requireAnyRecord() {
    requireRows();
    if (live_ == 0) {
        raise(error::NoCurrentRecord, QStringLiteral("No current record (the recordset is empty)"));
    }
}

void RecordsetState::moveFirst() {
    requireAnyRecord();
    // Comes after the check, so a move refused on an empty recordset leaves a pending addition
    // alone.
    leaveRecord();
    position_ = nextLive(-1);
}

void RecordsetState::moveLast() {
    requireAnyRecord();
    leaveRecord();
    position_ = previousLive(size());
}

void RecordsetState::moveNext() {
    requireAnyRecord();
    // Stepping from the last record onto EOF is allowed; only a further step raises. From BOF the
    // step leads to the first live record.
    if (position_ >= size()) {
        raise(error::NoCurrentRecord, QStringLiteral("No current record (moving past the end)"));
    }
    leaveRecord();
    position_ = nextLive(position_);
}

void RecordsetState::movePrevious() {
    requireAnyRecord();
    if (position_ < 0) {
        raise(error::NoCurrentRecord, QStringLiteral("No current record (moving before the start)"));
    }
    leaveRecord();
    position_ = previousLive(position_);
}

void RecordsetState::move(long rows) {
    requireAnyRecord();
    if (position_ < 0 || position_ >= size()) {
        raise(error::NoCurrentRecord, QStringLiteral("No current record to move from"));
    }
    leaveRecord();
    // Without deletions the target is computed and clamped: among 10 records at position 7,
    // move(5) aims at 12 and lands on 10 (EOF), and move(-9) aims at -2 and lands on -1 (BOF).
    if (deleted_.empty()) {
        const long target = position_ + rows;
        position_ = target >= size() ? size() : target < 0 ? -1 : target;
        return;
    }
    // With deletions each step must skip them: among five records with position 2 deleted, move(2)
    // from 1 passes 3 and lands on 4.
    for (; rows > 0 && position_ < size(); --rows) {
        position_ = nextLive(position_);
    }
    for (; rows < 0 && position_ >= 0; ++rows) {
        position_ = previousLive(position_);
    }
}

std::optional<std::int64_t> RecordsetState::bookmark() {
    requireRows();
    // A result's numbers are only indexes, not row ids, so it offers no bookmark.
    if (table_.isEmpty() || live_ == 0 || position_ < 0 || position_ >= size() || !isLive(position_)) {
        return std::nullopt;
    }
    return (*rowIds_)[static_cast<std::size_t>(position_)];
}

void RecordsetState::moveToBookmark(std::int64_t rowId) {
    requireRows();
    // A pending edit is dropped even when the bookmarked record is not found; the position then
    // stays.
    leaveRecord();
    if (!table_.isEmpty()) {
        const auto found = std::find(rowIds_->begin(), rowIds_->end(), rowId);
        const long position = static_cast<long>(found - rowIds_->begin());
        // The end test must come first, because isLive may not be asked about a position past the
        // list.
        if (found != rowIds_->end() && isLive(position)) {
            position_ = position;
            return;
        }
    }
    raise(error::NoCurrentRecord, QStringLiteral("No current record (the bookmarked record is gone)"));
}

std::optional<RecordIdentity> RecordsetState::identity() {
    if (!bookmark()) return std::nullopt;
    std::optional<RecordIdentity> seen;
    try {
        // Asking for the identity bypasses the cached row and refills it, so fields read
        // afterwards show the same values as the identity.
        currentRow(&seen);
    } catch (const NumberedError& error) {
        // Gone since the recordset opened: reading its fields says so.
        if (error.number() != error::RecordDeleted) throw;
    }
    return seen;
}

// The buffer keeps its old contents but is not read again until edit() or addNew() refills it.
// Dropping confirmed_ frees later writes from the values of the record left behind.
void RecordsetState::leaveRecord() {
    mode_ = EditMode::None;
    confirmed_.reset();
}

RecordFinding RecordsetState::moveToRecord(const RecordIdentity& identity) {
    requireOpen();
    leaveRecord();
    // Also covers a result, whose table name is empty.
    if (table_ != identity.table()) return RecordFinding::Removed;
    // One look finds the record and reads its fields: another program's
    // write cannot come between and renumber it.
    ReadTransaction look(*connection_);
    const FoundRecord found = findRecord(*connection_, rowId_, identity);
    if (found.finding != RecordFinding::Found) return found.finding;
    try {
        moveToBookmark(found.rowId);
        std::optional<RecordIdentity> now;
        currentRow(&now);
        // Set only after moveToBookmark, which clears it through leaveRecord. From here on, an
        // edit or deletion of this record is held to these values.
        confirmed_ = std::move(now);
    } catch (const NumberedError& error) {
        // A selection that depends on the row alone lists every row that holds
        // the values of one it listed; one that does not list it lost it.
        if (error.number() != error::NoCurrentRecord && error.number() != error::RecordDeleted) throw;
        return RecordFinding::Removed;
    }
    look.commit();
    return RecordFinding::Found;
}

// --- fields ---------------------------------------------------------------

int RecordsetState::fieldCount() const {
    requireOpen();
    return static_cast<int>(columns_.size());
}

int RecordsetState::fieldIndex(const QString& name) const {
    requireOpen();
    // Where a result has two columns of the same name, the first one is returned.
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (equalIgnoringCase(columns_[index].name, name)) {
            return static_cast<int>(index);
        }
    }
    raise(error::ItemNotFound, QStringLiteral("Item not found in this collection: %1").arg(name));
}

const ColumnInfo& RecordsetState::column(int index) const {
    requireOpen();
    if (index < 0 || index >= fieldCount()) {
        raise(error::ItemNotFound, QStringLiteral("Item not found in this collection: field %1").arg(index));
    }
    return columns_[static_cast<std::size_t>(index)];
}

Value RecordsetState::value(int index) {
    column(index);
    // A pending edit or addition is read from the buffer, so a new record's fields can be read
    // even when there is no current record.
    if (mode_ != EditMode::None) {
        return buffer_[static_cast<std::size_t>(index)];
    }
    requireCurrent();
    return currentRow()[static_cast<std::size_t>(index)];
}

void RecordsetState::setValue(int index, const Value& value) {
    const ColumnInfo& target = column(index);
    requirePending();
    // The conversion may raise; it runs before anything is stored, so a refused value leaves both
    // the buffer and the assigned mark unchanged.
    buffer_[static_cast<std::size_t>(index)] = convertForColumn(value, target);
    assigned_[static_cast<std::size_t>(index)] = true;
}

// Callers must have loaded the row ids and checked the position, as it is used unchecked as an
// index. A caller that passes `seen` gets a fresh read from the file instead of the cached row.
const std::vector<Value>& RecordsetState::currentRow(std::optional<RecordIdentity>* seen) {
    const std::int64_t rowId = (*rowIds_)[static_cast<std::size_t>(position_)];
    if (cachedRowId_ == rowId && seen == nullptr) {
        return cachedRow_;
    }
    if (table_.isEmpty()) {
        return result_[static_cast<std::size_t>(rowId)];
    }
    return readRow(rowId, seen);
}

const std::vector<Value>& RecordsetState::readRow(std::int64_t rowId, std::optional<RecordIdentity>* seen) {
    // Prepared once and reused for each row; it is reset after every read because SQLite refuses
    // to bind values to a statement still in progress.
    if (!rowReader_) {
        rowReader_.emplace(connection_->prepare(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoteIdentifier(table_), rowId_)));
    }
    rowReader_->bind(1, rowId);
    if (!rowReader_->step()) {
        rowReader_->reset();
        raise(error::RecordDeleted, QStringLiteral("Record is deleted"));
    }
    // The cells before the values: reading a value may convert the cell it comes from.
    if (seen != nullptr) *seen = identityOfRow(*rowReader_, table_, rowId);
    // The table may have gained or lost columns since the opening. With five columns known and
    // four in the row, the fifth stays an empty Value; extra ones are ignored.
    const int count = std::min(rowReader_->columnCount(), fieldCount());
    cachedRow_.assign(columns_.size(), Value());
    for (int column = 0; column < count; ++column) {
        cachedRow_[static_cast<std::size_t>(column)] =
            rowReader_->columnValue(column, columns_[static_cast<std::size_t>(column)].type);
    }
    rowReader_->reset();
    cachedRowId_ = rowId;
    return cachedRow_;
}

// Translates a row id into the one to write to. Only a confirmed record is looked up: if it was
// seen as row 12 and now lies at 8, the result is 8. It must run inside the write's transaction,
// or another write could come between the check and the change.
std::int64_t RecordsetState::rowAsConfirmed(std::int64_t rowId) const {
    if (!confirmed_ || confirmed_->rowId() != rowId) return rowId;
    const FoundRecord found = findRecord(*connection_, rowId_, *confirmed_);
    switch (found.finding) {
    case RecordFinding::Found:
        return found.rowId;
    case RecordFinding::Changed:
        raise(error::DataChanged, QStringLiteral("The record was changed by another program since it was read"));
    case RecordFinding::Removed:
        break;
    }
    raise(error::RecordDeleted, QStringLiteral("Record is deleted"));
}

// --- changes --------------------------------------------------------------

void RecordsetState::requireOpen() const {
    if (!isOpen()) {
        raise(error::ObjectInvalid, QStringLiteral("Object invalid or no longer set (recordset closed)"));
    }
}

void RecordsetState::requireRows() {
    requireOpen();
    // Filled only for tables and selections of one table, and cleared after a successful load, so
    // a load that raised is tried again at the next call.
    if (!rowIdsToLoad_) return;
    loadRowIds(rowIdsToLoad_->inOrder, rowIdsToLoad_->ofTwo);
    rowIdsToLoad_.reset();
}

void RecordsetState::requireUpdatable() const {
    requireOpen();
    if (table_.isEmpty()) {
        raise(error::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    }
}

void RecordsetState::requireCurrent() {
    requireRows();
    // The range is checked before isLive, which indexes the deletion marks with the position.
    if (live_ == 0 || position_ < 0 || position_ >= size()) {
        raise(error::NoCurrentRecord, QStringLiteral("No current record"));
    }
    if (!isLive(position_)) {
        raise(error::RecordDeleted, QStringLiteral("Record is deleted"));
    }
}

void RecordsetState::requirePending() const {
    requireOpen();
    if (mode_ == EditMode::None) {
        raise(error::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit"));
    }
}

// Puts the row id actually written into the list at the current position. This is the edited
// record's place, because every move drops the edit. The list is copied only when the id differs.
void RecordsetState::followRenumbering(std::int64_t written) {
    if ((*rowIds_)[static_cast<std::size_t>(position_)] != written)
        ownRowIds()[static_cast<std::size_t>(position_)] = written;
}

// Replaces the shared list with a private copy before a change, so that the cache and other
// recordsets keep theirs. Every call copies the whole list.
RowIds& RecordsetState::ownRowIds() {
    auto own = std::make_shared<RowIds>(*rowIds_);
    rowIds_ = own;
    return *own;
}

EditMode RecordsetState::editMode() const {
    requireOpen();
    return mode_;
}

void RecordsetState::edit() {
    requireUpdatable();
    // A pending edit ends before the checks for a current record, so it is gone even if they
    // raise.
    mode_ = EditMode::None;
    requireCurrent();
    const std::int64_t rowId = (*rowIds_)[static_cast<std::size_t>(position_)];
    // The update writes only over what the edit starts from: the row as found
    // again (its fields read from that read), or as read now.
    if (confirmed_ && confirmed_->rowId() == rowId) {
        buffer_ = currentRow();
    } else {
        std::optional<RecordIdentity> now;
        buffer_ = currentRow(&now);
        confirmed_ = std::move(now);
    }
    // Only columns marked here by setValue are written, so the update names no column the caller
    // left alone.
    assigned_.assign(columns_.size(), false);
    editedRowId_ = rowId;
    mode_ = EditMode::Editing;
}

// Needs no current record and leaves the position as it is.
void RecordsetState::addNew() {
    requireUpdatable();
    buffer_.assign(columns_.size(), Value());
    assigned_.assign(columns_.size(), false);
    mode_ = EditMode::Adding;
}

void RecordsetState::cancelUpdate() {
    requirePending();
    mode_ = EditMode::None;
}

void RecordsetState::update() {
    requirePending();
    if (mode_ == EditMode::Adding) {
        insertBuffer();
    } else {
        updateBuffer();
    }
    // Reached only when the write succeeded: after a refused insert the buffer stays pending, so
    // the caller can correct a value and call update() again.
    mode_ = EditMode::None;
}

// If the list were loaded only after the insert, it would already contain the new row, and the
// push_back below would list it twice.
void RecordsetState::insertBuffer() {
    // The new record joins the end of the records as they were before it.
    requireRows();
    QStringList names;
    QStringList places;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        // Columns without an assigned value are left out of the statement, so the table's defaults
        // apply to them.
        if (assigned_[index]) {
            names << quoteIdentifier(columns_[index].name);
            places << QStringLiteral("?");
        }
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_))
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(quoteIdentifier(table_), names.join(QLatin1Char(',')),
                                                   places.join(QLatin1Char(',')));
    OwnWrite write(*connection_);
    Statement statement = connection_->prepare(sql);
    int place = 1;
    // Visits the columns in the same order as the loop that built the placeholders, which keeps
    // values and places paired.
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (assigned_[index]) {
            statement.bind(place++, buffer_[index]);
        }
    }
    statement.run();
    // Read directly after the insert, since SQLite reports the connection's latest one.
    const std::int64_t added = sqlite3_last_insert_rowid(connection_->handle());
    write.commit({WrittenChange::Kind::RowWritten, table_, added});
    // Taken before the list grows: with three records, EOF is position 3, which afterwards would
    // name the new record, so the position moves on to 4.
    const bool wasAfterLast = position_ >= size();
    ownRowIds().push_back(added);
    // Once marks exist, there must be one for each position.
    if (!deleted_.empty()) {
        deleted_.push_back(false);
    }
    ++live_;
    if (wasAfterLast) {
        position_ = size();
    }
}

void RecordsetState::updateBuffer() {
    QStringList assignments;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (assigned_[index]) {
            assignments << quoteIdentifier(columns_[index].name) + QStringLiteral(" = ?");
        }
    }
    if (assignments.isEmpty()) {
        return;
    }
    // Opened before the record is looked up, so that the lookup and the UPDATE share one
    // transaction. If anything raises before commit, the write is rolled back.
    OwnWrite write(*connection_);
    const std::int64_t row = [this] {
        try {
            return rowAsConfirmed(editedRowId_);
        } catch (const NumberedError&) {
            // A record that was changed or removed cannot be updated by trying again, so the edit
            // ends here, unlike after a refused value.
            mode_ = EditMode::None;
            throw;
        }
    }();
    Statement statement = connection_->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                                   .arg(quoteIdentifier(table_), assignments.join(QLatin1Char(',')),
                                                        rowId_));
    int place = 1;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (assigned_[index]) {
            statement.bind(place++, buffer_[index]);
        }
    }
    // The place after the last assignment: two assigned columns take 1 and 2, the row id takes 3.
    statement.bind(place, row);
    statement.run();
    cachedRowId_.reset();
    // SQLite counts a matched row even if its values stay the same, so an edit that changes
    // nothing is not mistaken for a missing record.
    if (sqlite3_changes(connection_->handle()) == 0) {
        mode_ = EditMode::None;
        raise(error::RecordDeleted, QStringLiteral("Record is deleted"));
    }
    write.commit({WrittenChange::Kind::RowWritten, table_, row});
    // The row no longer holds the confirmed values; kept, they would make the next write look like
    // another program's change.
    confirmed_.reset();
    followRenumbering(row);
}

void RecordsetState::deleteRecord() {
    requireUpdatable();
    mode_ = EditMode::None;
    requireCurrent();
    OwnWrite write(*connection_);
    const std::int64_t row = rowAsConfirmed((*rowIds_)[static_cast<std::size_t>(position_)]);
    Statement statement =
        connection_->prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoteIdentifier(table_), rowId_));
    statement.bind(1, row);
    statement.run();
    // The marks and the count change only after the commit, so a failed deletion leaves the record
    // listed as live.
    write.commit({WrittenChange::Kind::RowDeleted, table_, row});
    cachedRowId_.reset();
    confirmed_.reset();
    // The marks are created at the first deletion. The list itself is not shortened, so the other
    // records keep their positions.
    if (deleted_.empty()) {
        deleted_.assign(static_cast<std::size_t>(size()), false);
    }
    deleted_[static_cast<std::size_t>(position_)] = true;
    --live_;
}

}  // namespace zelvik::db::detail
