#include "conductor_db/table_creation.h"

#include "conductor_db/seiltabelle.h"

#include <vector>

namespace zelvik::conductor_db {

void createSeiltabelle(db::Database& database, const QString& tableName) {
    db::TableDef definition = database.createTableDef(tableName);
    std::vector<db::FieldDef> fields;
    for (const ColumnSpec& column : kSeiltabelle) {
        fields.push_back(definition.createField(QString::fromUtf8(column.name), column.type, column.size));
    }
    for (const db::FieldDef& field : fields) {
        definition.appendField(field);
    }
    database.tableDefs().append(definition);
}

}  // namespace zelvik::conductor_db
