#pragma once

#include <QString>

namespace zelvik::db {

// Column types with the engine's type codes.
enum class FieldType {
    Integer = 3,  // 16-bit signed
    Long = 4,     // 32-bit signed
    Single = 6,   // 32-bit floating point
    Double = 7,   // 64-bit floating point
    Text = 10,    // text of at most `size` characters
    Memo = 12,    // text without a size limit
};

// The declared type written into the SQLite schema, e.g. "TEXT(50)", "SMALLINT",
// "FLOAT" (single precision) or "DOUBLE". Reading maps it back, so a Single
// column stays Single.
QString declaredType(FieldType type, int size);

struct TypeAndSize {
    FieldType type;
    int size;  // characters for Text, bytes of the value otherwise
};

// The column type of a declared SQLite type; foreign declarations are mapped by
// SQLite's affinity rules (integers to Long, reals to Double, text to Memo).
TypeAndSize typeFromDeclaration(const QString& declared);

}  // namespace zelvik::db
