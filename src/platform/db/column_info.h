#pragma once

#include "platform/db/field_type.h"

#include <QString>

namespace zelvik::db::detail {

// A column of a stored table as its declaration gives it.
struct ColumnInfo {
    QString name;
    FieldType type;
    int size;
};

}  // namespace zelvik::db::detail
