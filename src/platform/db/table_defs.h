#pragma once

#include "platform/db/field_type.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvik::db {

namespace detail {
class Connection;
}

// A column of a table definition.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // characters of a Text column
};

// Attribute bits of a table: 0 for an ordinary table.
namespace attribute {
inline constexpr std::int32_t SystemObject = static_cast<std::int32_t>(0x80000002u);
}

// A table of the file, or a new definition that TableDefs::append puts into it.
class TableDef {
public:
    TableDef() = default;  // an empty definition, as a variable holds it before use

    const QString& name() const { return name_; }
    std::int32_t attributes() const { return attributes_; }
    bool exists() const { return existing_; }

    // A new column definition; it belongs to the table only after appendField.
    FieldDef createField(const QString& name, FieldType type, int size = 0) const;
    // Only while the definition is not yet in the file; a name used twice raises 3191.
    void appendField(const FieldDef& field);

    // The columns in table order (read from the file for an existing table).
    std::vector<FieldDef> fields() const;

private:
    friend class TableDefs;
    friend class Database;
    TableDef(std::shared_ptr<detail::Connection> connection, QString name, std::int32_t attributes, bool existing);

    std::shared_ptr<detail::Connection> connection_;
    QString name_;
    std::int32_t attributes_ = 0;
    bool existing_ = false;
    std::vector<FieldDef> newFields_;
};

// The tables of a database, in case-insensitive name order, as they stood when
// the collection was taken; append and remove keep it in step with the file.
class TableDefs {
public:
    TableDefs() = default;  // "not set": no tables; changing it raises 91

    int count() const { return static_cast<int>(tables_.size()); }
    // A wrong index or an unknown name (case-insensitive) raises 3265.
    const TableDef& item(int index) const;
    const TableDef& item(const QString& name) const;

    // Creates the table in the file with its columns, in one step. An existing
    // name (case-insensitive) raises 3010, a definition without columns 3264,
    // a name the engine refuses 3125.
    void append(TableDef& definition);

    // Deletes the table and its records (name case-insensitive; unknown: 3265).
    void remove(const QString& name);

private:
    friend class Database;
    explicit TableDefs(std::shared_ptr<detail::Connection> connection);
    int indexOf(const QString& name) const;
    detail::Connection& connection() const;

    std::shared_ptr<detail::Connection> connection_;
    std::vector<TableDef> tables_;
};

}  // namespace zelvik::db
