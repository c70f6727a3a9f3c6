#pragma once

#include "platform/db/recordset.h"

#include <QString>

namespace zelvik::core {

// A column of the recordset's current record as text: "" for Null, otherwise
// the value in the current locale's format (texts as stored, whole numbers
// plain, single precision with up to 7 and double with up to 15 significant
// digits). Traps nothing: no current record raises 3021, an unknown column 3265.
QString Feldwert_lesen(const db::Recordset& recordset, const QString& spaltenname);

}  // namespace zelvik::core
