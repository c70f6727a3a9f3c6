#pragma once

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace zelvik::db::detail {

// The value a column stores for an assigned value, converted as the engine
// does on assignment: text into a number by the locale's number format (no
// number: 3421), whole numbers rounded half to even, a value beyond the
// column's range raises 6, a text beyond the column's size 3163. Null stays Null.
Value convertForColumn(const Value& value, const ColumnInfo& column);

}  // namespace zelvik::db::detail
