#include "platform/db/value.h"

#include "platform/basic/conversions.h"

namespace zelvik::db {

QString Value::toText() const {
    switch (kind()) {
    case Kind::Null:
        return QString();
    case Kind::Text:
        return text();
    case Kind::Integer:
        return integerToText(integer());
    case Kind::Single:
        return singleToText(single());
    case Kind::Double:
        return doubleToText(dbl());
    }
    return QString();
}

double Value::numberOrZero() const {
    switch (kind()) {
    case Kind::Integer:
        return static_cast<double>(integer());
    case Kind::Single:
        return single();
    case Kind::Double:
        return dbl();
    default:
        return 0.0;
    }
}

}  // namespace zelvik::db
