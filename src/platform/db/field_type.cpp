/*
 * Maps column types to declared SQLite names and back through one table, with sized text handled
 * apart. Declarations the table lacks fall back to matching parts of the name.
 */
#include "platform/db/field_type.h"

#include <QRegularExpression>

namespace zelvik::db {

namespace {

struct Declaration {
    FieldType type;
    const char* name;
    int size;
};

// Declared names the layer writes. SQLite gives FLOAT and DOUBLE both REAL
// affinity; the names keep single and double precision apart.
constexpr Declaration kDeclarations[] = {
    {FieldType::Integer, "SMALLINT", 2},
    {FieldType::Long, "INTEGER", 4},
    {FieldType::Single, "FLOAT", 4},
    {FieldType::Double, "DOUBLE", 8},
    {FieldType::Memo, "TEXT", 0},
};

}  // namespace

QString declaredType(FieldType type, int size) {
    // Text is the one type whose size is written into the declaration, so it has no entry in the
    // table.
    if (type == FieldType::Text) {
        return QStringLiteral("TEXT(%1)").arg(size);
    }
    for (const Declaration& declaration : kDeclarations) {
        if (declaration.type == type) {
            return QString::fromLatin1(declaration.name);
        }
    }
    return QStringLiteral("TEXT");
}

TypeAndSize typeFromDeclaration(const QString& declared) {
    const QString upper = declared.trimmed().toUpper();
    // "varchar( 50 )" reads as Text of 50; a bare TEXT does not match and becomes Memo through the
    // table.
    static const QRegularExpression textSize(QStringLiteral("^(?:TEXT|VARCHAR|CHAR|NVARCHAR)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch sized = textSize.match(upper);
    if (sized.hasMatch()) {
        return {FieldType::Text, sized.captured(1).toInt()};
    }
    // Exact names must come before the affinity rules, which would widen SMALLINT to Long and
    // FLOAT to Double.
    for (const Declaration& declaration : kDeclarations) {
        if (upper == QLatin1String(declaration.name)) {
            return {declaration.type, declaration.size};
        }
    }
    // SQLite's affinity rules, in its order.
    if (upper.contains(QLatin1String("INT"))) {
        return {FieldType::Long, 4};
    }
    if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("CLOB")) ||
        upper.contains(QLatin1String("TEXT"))) {
        return {FieldType::Memo, 0};
    }
    if (upper.contains(QLatin1String("REAL")) || upper.contains(QLatin1String("FLOA")) ||
        upper.contains(QLatin1String("DOUB"))) {
        return {FieldType::Double, 8};
    }
    // Names such as NUMERIC or DATE, and an empty declaration, end here as Memo.
    return {FieldType::Memo, 0};
}

}  // namespace zelvik::db
