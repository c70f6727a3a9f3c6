/*
 * Forwards the calls on a recordset and its fields to one shared state object, which does the work
 * and raises most of the errors. A recordset without a state raises "not set" as soon as a call
 * needs it. Fields share ownership of the state, so a field may outlive its recordset: the state
 * is then closed, and using the field raises the closed error instead of reaching freed memory.
 */
#include "platform/db/recordset.h"

#include "platform/db/db_errors.h"
#include "platform/db/recordset_state.h"
#include "platform/db/sqlite_errors.h"

namespace zelvik::db {

namespace {

[[noreturn]] void notSet() {
    detail::raise(error::ObjectNotSet, QStringLiteral("Object variable not set (recordset)"));
}

}  // namespace

QString Field::name() const {
    return state_->column(index_).name;
}

FieldType Field::type() const {
    return state_->column(index_).type;
}

int Field::size() const {
    return state_->column(index_).size;
}

Value Field::value() const {
    return state_->value(index_);
}

void Field::setValue(const Value& value) {
    state_->setValue(index_, value);
}

Recordset::~Recordset() {
    // Closed explicitly, because fields may still share the state and keep it alive.
    if (state_) {
        state_->closeQuietly();
    }
}

Recordset& Recordset::operator=(Recordset&& other) noexcept {
    // Assigning a recordset to itself must not close the state it is about to keep.
    if (this != &other) {
        if (state_) {
            state_->closeQuietly();
        }
        state_ = std::move(other.state_);
    }
    return *this;
}

detail::RecordsetState& Recordset::state() const {
    if (!state_) {
        notSet();
    }
    return *state_;
}

bool Recordset::isOpen() const {
    // Answers false for a recordset that is not set, where the other calls raise.
    return state_ && state_->isOpen();
}

long Recordset::recordCount() const {
    return state().recordCount();
}

bool Recordset::eof() const {
    return state().eof();
}

bool Recordset::bof() const {
    return state().bof();
}

void Recordset::moveFirst() {
    state().moveFirst();
}

void Recordset::moveLast() {
    state().moveLast();
}

void Recordset::moveNext() {
    state().moveNext();
}

void Recordset::movePrevious() {
    state().movePrevious();
}

void Recordset::move(long rows) {
    state().move(rows);
}

int Recordset::fieldCount() const {
    return state().fieldCount();
}

Field Recordset::field(int index) const {
    // Called only for its checks, so that a wrong index raises here and not at the field's first
    // use.
    state().column(index);
    return Field(state_, index);
}

Field Recordset::field(const QString& name) const {
    return Field(state_, state().fieldIndex(name));
}

void Recordset::edit() {
    state().edit();
}

void Recordset::addNew() {
    state().addNew();
}

void Recordset::update() {
    state().update();
}

void Recordset::cancelUpdate() {
    state().cancelUpdate();
}

std::optional<RecordIdentity> Recordset::identity() const { return state().identity(); }

RecordFinding Recordset::moveToRecord(const RecordIdentity& identity) { return state().moveToRecord(identity); }

EditMode Recordset::editMode() const {
    return state().editMode();
}

void Recordset::deleteRecord() {
    state().deleteRecord();
}

void Recordset::close() {
    state().close();
}

}  // namespace zelvik::db
