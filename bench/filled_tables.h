#pragma once

// Database files of large conductor tables for the benchmarks, filled by the
// engine itself: every column has a value, in an order that differs from the
// sort order.

#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "platform/db/database.h"

#include <QStringList>

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace bench_support {

// An INSERT of `records` records numbered i = 1 .. records into the table;
// `designation` is the SQL expression of designation 1 in i.
inline QString fillStatement(const QString& table, int records, const QString& designation) {
    using namespace zelvik;
    QStringList values;
    for (std::size_t column = 0; column < conductor_db::kSeiltabelle.size(); ++column) {
        const conductor_db::ColumnSpec& spec = conductor_db::kSeiltabelle[column];
        if (column == 0)
            values << designation;
        else if (spec.type == db::FieldType::Text)
            values << QStringLiteral("CASE i % 3 WHEN 0 THEN 'EN 50182' ELSE 'DIN 48204' END");
        else if (spec.type == db::FieldType::Integer)
            values << QStringLiteral("(i * %1) % 1000").arg(column + 3);
        else
            values << QStringLiteral("((i * %1) % 100000) / 100.0").arg(column + 3);
    }
    return QStringLiteral("INSERT INTO \"%1\" WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < %2) SELECT %3 FROM n")
        .arg(table)
        .arg(records)
        .arg(values.join(QStringLiteral(", ")));
}

struct FilledTable {
    QString name;
    int records;
    QString designation;
};

// A new database file with these conductor tables, each filled.
inline void createFilledDatabase(const QString& file, const std::vector<FilledTable>& tables) {
    using namespace zelvik;
    db::Database database = db::Database::create(file);
    for (const FilledTable& table : tables) conductor_db::createSeiltabelle(database, table.name);
    database.close();
    sqlite3* handle = nullptr;
    sqlite3_open(file.toUtf8().constData(), &handle);
    for (const FilledTable& table : tables) {
        const QString fill = fillStatement(table.name, table.records, table.designation);
        sqlite3_exec(handle, fill.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(handle);
}

}  // namespace bench_support
