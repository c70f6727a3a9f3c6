#include "platform/db/table_defs.h"

#include "platform/db/connection.h"
#include "platform/db/db_errors.h"
#include "platform/db/engine_sql.h"
#include "platform/db/own_write.h"
#include "platform/db/sqlite_errors.h"
#include "platform/db/text_compare.h"

#include <algorithm>

namespace zelvik::db {

namespace {

// Longest table or column name the engine takes.
constexpr int kMaxNameLength = 64;

bool isSystemTable(const QString& name) {
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// The engine refuses names with a full stop, an exclamation mark, a grave
// accent, brackets or control characters, names that begin with a blank, and
// names of its own tables; brackets inside a name would also break [name] in SQL.
void checkName(const QString& name, const char* what) {
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('`') ||
               c == QLatin1Char('[') || c == QLatin1Char(']');
    });
    if (name.isEmpty() || name.size() > kMaxNameLength || name.startsWith(QLatin1Char(' ')) || badCharacter ||
        isSystemTable(name)) {
        detail::raise(error::InvalidName, QStringLiteral("'%1' is not a valid %2 name").arg(name, QLatin1String(what)));
    }
}

}  // namespace

TableDef::TableDef(std::shared_ptr<detail::Connection> connection, QString name, std::int32_t attributes,
                   bool existing)
    : connection_(std::move(connection)), name_(std::move(name)), attributes_(attributes), existing_(existing) {}

FieldDef TableDef::createField(const QString& name, FieldType type, int size) const {
    return FieldDef{name, type, type == FieldType::Text ? size : 0};
}

void TableDef::appendField(const FieldDef& field) {
    if (existing_) {
        detail::raise(error::InvalidOperation, QStringLiteral("Cannot add a column to the existing table %1").arg(name_));
    }
    checkName(field.name, "field");
    if (field.type == FieldType::Text && (field.size < 1 || field.size > 255)) {
        detail::raise(error::InvalidOperation, QStringLiteral("Invalid text size %1 for %2").arg(field.size).arg(field.name));
    }
    for (const FieldDef& present : newFields_) {
        if (equalIgnoringCase(present.name, field.name)) {
            detail::raise(error::DuplicateField, QStringLiteral("Cannot define field %1 more than once").arg(field.name));
        }
    }
    newFields_.push_back(field);
}

std::vector<FieldDef> TableDef::fields() const {
    if (!existing_) {
        return newFields_;
    }
    std::vector<FieldDef> fields;
    for (const detail::ColumnInfo& column : connection_->columnsOf(name_)) {
        fields.push_back({column.name, column.type, column.type == FieldType::Text ? column.size : 0});
    }
    return fields;
}

TableDefs::TableDefs(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {
    QStringList names = connection_->tableNames();
    std::sort(names.begin(), names.end(), [](const QString& left, const QString& right) {
        const int order = compareIgnoringCase(left, right);
        return order != 0 ? order < 0 : left < right;
    });
    for (const QString& name : names) {
        tables_.push_back(TableDef(connection_, name, isSystemTable(name) ? attribute::SystemObject : 0, true));
    }
}

int TableDefs::indexOf(const QString& name) const {
    for (std::size_t index = 0; index < tables_.size(); ++index) {
        if (equalIgnoringCase(tables_[index].name(), name)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

const TableDef& TableDefs::item(int index) const {
    if (index < 0 || index >= count()) {
        detail::raise(error::ItemNotFound, QStringLiteral("Item not found in this collection: table %1").arg(index));
    }
    return tables_[static_cast<std::size_t>(index)];
}

const TableDef& TableDefs::item(const QString& name) const {
    const int index = indexOf(name);
    if (index < 0) {
        detail::raise(error::ItemNotFound, QStringLiteral("Item not found in this collection: %1").arg(name));
    }
    return tables_[static_cast<std::size_t>(index)];
}

detail::Connection& TableDefs::connection() const {
    if (!connection_) {
        detail::raise(error::ObjectNotSet, QStringLiteral("Object variable not set (table collection)"));
    }
    connection_->handle();  // 3420 when closed
    return *connection_;
}

void TableDefs::append(TableDef& definition) {
    connection();
    checkName(definition.name(), "table");
    if (definition.existing_) {
        detail::raise(error::TableExists, QStringLiteral("Table '%1' already exists").arg(definition.name()));
    }
    if (definition.newFields_.empty()) {
        detail::raise(error::NoFieldDefined, QStringLiteral("No field defined -- cannot append table %1")
                                                 .arg(definition.name()));
    }
    if (connection_->storedTableName(definition.name())) {
        detail::raise(error::TableExists, QStringLiteral("Table '%1' already exists").arg(definition.name()));
    }
    QStringList columns;
    for (const FieldDef& field : definition.newFields_) {
        columns << quoteIdentifier(field.name) + QLatin1Char(' ') + declaredType(field.type, field.size);
    }
    detail::OwnWrite write(*connection_);
    connection_->run(QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(quoteIdentifier(definition.name()), columns.join(QStringLiteral(", "))));
    write.commit({detail::WrittenChange::Kind::TableCreated, definition.name()});
    definition.existing_ = true;
    definition.connection_ = connection_;
    tables_.push_back(definition);
    std::stable_sort(tables_.begin(), tables_.end(), [](const TableDef& left, const TableDef& right) {
        return compareIgnoringCase(left.name(), right.name()) < 0;
    });
}

void TableDefs::remove(const QString& name) {
    connection();
    const int index = indexOf(name);
    const std::optional<QString> stored = connection_->storedTableName(name);
    if (!stored) {
        detail::raise(error::ItemNotFound, QStringLiteral("Item not found in this collection: %1").arg(name));
    }
    connection_->run(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(*stored)));
    if (index >= 0) {
        tables_.erase(tables_.begin() + index);
    }
}

}  // namespace zelvik::db
