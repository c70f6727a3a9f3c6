#pragma once

#include "platform/db/field_type.h"
#include "platform/db/record_identity.h"
#include "platform/db/value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace zelvik::db {

namespace detail {
class RecordsetState;
}

enum class EditMode { None = 0, Editing = 1, Adding = 2 };

class Recordset;

// One column of a recordset's current record (or of its edit buffer while an
// edit or addition is pending).
class Field {
public:
    QString name() const;
    FieldType type() const;
    int size() const;

    // No current record raises 3021, a deleted one 3167.
    Value value() const;

    // Only during Edit or AddNew (else 3020). The value is converted to the
    // column's type at once: text into a number by the locale's number format
    // (no number: 3421; out of range: 6); a Single keeps single precision; a
    // text longer than the column's size raises 3163. A refused value leaves
    // the buffer unchanged.
    void setValue(const Value& value);

private:
    friend class Recordset;
    Field(std::shared_ptr<detail::RecordsetState> state, int index) : state_(std::move(state)), index_(index) {}

    std::shared_ptr<detail::RecordsetState> state_;
    int index_;
};

// Records of one table (stored order) or of one SELECT statement (its order,
// ties broken by insertion order, so that a position always names the same
// record). Opening one over a table, or over a selection of one table's rows,
// reads its fields only: which records it holds, and in what order, is fixed
// when a position, a count or a record is first asked of it or a record is
// added through it, so that it shows what was written between its opening and
// then. A default-constructed recordset is "not set" (error 91 on use); a
// closed one, or one whose database was closed, raises 3420.
class Recordset {
public:
    Recordset() = default;
    ~Recordset();
    Recordset(Recordset&& other) noexcept = default;
    // Replacing a recordset closes the one it held.
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool isSet() const { return state_ != nullptr; }
    bool isOpen() const;

    // Records in the recordset, deleted ones not counted.
    long recordCount() const;
    bool eof() const;
    bool bof() const;

    // An empty recordset raises 3021. Moving drops a pending edit.
    void moveFirst();
    void moveLast();
    // Moving on from EOF (or back from BOF) raises 3021.
    void moveNext();
    void movePrevious();
    // Moves by `rows` records from the current one (3021 without one); moving
    // past either end leaves EOF or BOF set without an error.
    void move(long rows);

    // The identity of the current record, read anew: its values as the
    // file holds them now, which reading its fields next returns. None without
    // a current record, for one the file no longer holds, or in a result that
    // is not one table's rows.
    std::optional<RecordIdentity> identity() const;
    // Finds the record again, wherever other programs' writes put it, and
    // makes it current when found, its fields reading the values found by
    // the same look; otherwise the current record stays. Drops a pending edit.
    // An edit or a deletion of the record found writes only while the file
    // still holds those values; a move drops them.
    RecordFinding moveToRecord(const RecordIdentity& identity);

    int fieldCount() const;
    // Index 0-based; a wrong index or an unknown name (case-insensitive) raises 3265.
    Field field(int index) const;
    Field field(const QString& name) const;

    // Puts the current record into the edit buffer (3021 without one): as
    // moveToRecord found it, or read anew.
    void edit();
    // Starts a new record, every column Null.
    void addNew();
    // Writes the buffer in one transaction; a new record joins the end of the
    // recordset, the current record stays where it was. An edited record is
    // found again under the write's lock, wherever another program's
    // compaction moved it; one that another program changed (3197) or removed
    // (3167) since it was found or edit() read it is left as that program left
    // it, and the edit is dropped.
    void update();
    // Drops the pending edit or addition; nothing is written.
    void cancelUpdate();
    EditMode editMode() const;
    // Deletes the current record at once; it stays current, reading it raises
    // 3167. A record moveToRecord found is found again under the write's lock
    // and deleted only as found: 3197 when another program changed it since,
    // 3167 when it removed it.
    void deleteRecord();

    void close();

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<detail::RecordsetState> state) : state_(std::move(state)) {}
    detail::RecordsetState& state() const;

    std::shared_ptr<detail::RecordsetState> state_;
};

}  // namespace zelvik::db
