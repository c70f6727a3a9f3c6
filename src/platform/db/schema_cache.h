#pragma once

#include "platform/db/column_info.h"
#include "platform/db/file_stamp.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The table names and columns of a file's schema, kept across openings of the
// same unchanged file: every data operation opens the file anew and looks at
// each table again, and reading the schema back is the dearest part of that.
namespace zelvik::db::detail::schema_cache {

std::optional<QStringList> tableNames(const QString& path, const FileStamp& stamp);
void storeTableNames(const QString& path, const FileStamp& stamp, const QStringList& names);

std::optional<std::vector<ColumnInfo>> columns(const QString& path, const FileStamp& stamp, const QString& table);
void storeColumns(const QString& path, const FileStamp& stamp, const QString& table,
                  const std::vector<ColumnInfo>& columns);

// After a write of this program's took the file from `from` to `to`, what was
// kept for `from` holds for `to`, but for the list of tables where the write
// added one.
void carryForward(const QString& path, const FileStamp& from, const FileStamp& to, bool tableAdded);

// Lets go of what is kept for every state of the file at `path`.
void forget(const QString& path);

void clear();

}  // namespace zelvik::db::detail::schema_cache
