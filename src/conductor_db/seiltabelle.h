#pragma once

#include "platform/db/field_type.h"

#include <QString>
#include <QStringView>

#include <array>

namespace zelvik::conductor_db {

// Which table kinds use a column: both, conductor tables only, busbar tables
// only, or none (reserve columns are created and never read or written).
enum class ColumnKind { Both, Conductor, Busbar, Reserve };

struct ColumnSpec {
    const char* name;
    db::FieldType type;
    int size;  // characters of a Text column, else 0
    const char* unit;
    ColumnKind kind;
};

inline constexpr int kSeiltabelleColumnCount = 67;

// The columns of every conductor and busbar table (`Seiltabelle`), in table
// order. Creating, listing, reading, writing and printing all use this table.
extern const std::array<ColumnSpec, kSeiltabelleColumnCount> kSeiltabelle;

// The column of that name, looked up without regard to case as the database
// does ("EMODUL" finds `EModul`); nullptr when there is none.
const ColumnSpec* findColumn(QStringView name);

// The fixed sort order for browsing and printing a table, by priority.
inline constexpr std::array<const char*, 5> kFixedSortOrder = {"Seilquerschnitt", "Bezeichnung1", "Norm",
                                                               "Normjahr", "Normmonat"};

// "SELECT * FROM [<table>] ORDER BY [Seilquerschnitt],[Bezeichnung1],[Norm],[Normjahr],[Normmonat];"
QString sortedSelection(const QString& table);

// Prefix of busbar table names; any other name is a conductor table.
inline constexpr const char* kBusbarPrefix = "TBB";
// What the program puts in front of a new busbar table's name.
inline constexpr const char* kNewBusbarPrefix = "TBB: ";

}  // namespace zelvik::conductor_db
