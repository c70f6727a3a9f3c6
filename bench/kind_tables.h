#pragma once

// Data folders whose database holds tables of both kinds, each full of
// records: the databases of the start-up and table-kind benchmarks.

#include "filled_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace bench_support {

inline constexpr int kRecordsPerKindTable = 500;

// Conductor tables at even indices, busbar tables at odd ones.
inline QString kindTableName(int index) {
    return index % 2 == 0 ? QStringLiteral("LEITER %1").arg(index, 3, 10, QLatin1Char('0'))
                          : QStringLiteral("TBB: SCHIENE %1").arg(index, 3, 10, QLatin1Char('0'));
}

inline int conductorTablesOf(int tables) { return (tables + 1) / 2; }
inline int busbarTablesOf(int tables) { return tables / 2; }

// The last conductor table in the chooser's order.
inline QString lastConductorTableOf(int tables) { return kindTableName(2 * (conductorTablesOf(tables) - 1)); }

// The data home (XDG_DATA_HOME) whose folder "Zelvik V.6.1" holds the
// database of `tables` tables, half of each kind; made at the first use.
inline QString dataHomeWith(int tables) {
    static QTemporaryDir root;
    static std::map<int, QString> homes;
    if (const auto found = homes.find(tables); found != homes.end()) return found->second;
    const QString home = root.filePath(QStringLiteral("data%1").arg(tables));
    const QString folder = home + QStringLiteral("/Zelvik V.6.1");
    QDir().mkpath(folder);
    std::vector<FilledTable> filled;
    for (int index = 0; index < tables; ++index)
        filled.push_back({kindTableName(index), kRecordsPerKindTable, QStringLiteral("'SEIL ' || i")});
    createFilledDatabase(folder + QStringLiteral("/seildat60.mdb"), filled);
    homes[tables] = home;
    return home;
}

inline QString databaseFileIn(const QString& dataHome) {
    return dataHome + QStringLiteral("/Zelvik V.6.1/seildat60.mdb");
}

}  // namespace bench_support
