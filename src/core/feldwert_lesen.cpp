#include "core/feldwert_lesen.h"

namespace zelvik::core {

QString Feldwert_lesen(const db::Recordset& recordset, const QString& spaltenname) {
    return recordset.field(spaltenname).value().toText();
}

}  // namespace zelvik::core
