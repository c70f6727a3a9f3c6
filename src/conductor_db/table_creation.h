#pragma once

#include "platform/db/database.h"

#include <QString>

namespace zelvik::conductor_db {

// Creates an empty table of the conductor format: a new table definition, the
// 67 columns of `kSeiltabelle` created and appended in table order, then the
// definition appended to the database. The table exists only after that last
// step, so a failure before it leaves the file unchanged. An existing name
// (any case) raises 3010.
void createSeiltabelle(db::Database& database, const QString& tableName);

}  // namespace zelvik::conductor_db
