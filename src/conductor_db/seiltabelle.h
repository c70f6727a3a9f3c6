#pragma once

#include "main_window/conductor_columns.h"

#include <QString>
#include <QStringView>

#include <array>

namespace zelvik::conductor_db {

using ColumnKind = columns::ColumnKind;
using ColumnSpec = columns::Column;

inline constexpr int kSeiltabelleColumnCount = static_cast<int>(columns::kColumnCount);

// The columns of every conductor and busbar table (`Seiltabelle`), in table
// order, as the one description of the columns holds them.
inline const std::array<ColumnSpec, columns::kColumnCount>& kSeiltabelle = columns::kColumns;

// The column of that name, looked up without regard to case as the database
// does ("EMODUL" finds `EModul`); nullptr when there is none.
const ColumnSpec* findColumn(QStringView name);

// The fixed sort order for browsing and printing a table, by priority.
inline constexpr std::array<columns::Id, 5> kFixedSortOrder = {
    columns::Id::Seilquerschnitt, columns::Id::Bezeichnung1, columns::Id::Norm, columns::Id::Normjahr,
    columns::Id::Normmonat};

// "SELECT * FROM [<table>] ORDER BY [Seilquerschnitt],[Bezeichnung1],[Norm],[Normjahr],[Normmonat];"
QString sortedSelection(const QString& table);

// Prefix of busbar table names; any other name is a conductor table.
inline constexpr const char* kBusbarPrefix = "TBB";
// What the program puts in front of a new busbar table's name.
inline constexpr const char* kNewBusbarPrefix = "TBB: ";

}  // namespace zelvik::conductor_db
