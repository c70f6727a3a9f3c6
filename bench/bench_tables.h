#pragma once

// Large conductor tables in one temporary database, and the main window browsing one of them.

#include "filled_tables.h"

#include "core/program_state.h"
#include "main_window/form1.h"

#include <QTemporaryDir>

#include <vector>

namespace zelvik::bench {

inline constexpr int kSizes[] = {100, 10000, 32767};

inline QString tableName(int records) { return QStringLiteral("LEITER %1").arg(records); }

inline const QString& databasePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        std::vector<bench_support::FilledTable> tables;
        for (int records : kSizes)
            tables.push_back({tableName(records), records, QStringLiteral("'SEIL ' || ((i * 7919) % 100000)")});
        bench_support::createFilledDatabase(file, tables);
        return file;
    }();
    return path;
}

// The main window browsing the table of this size, its first record shown.
inline void browse(int records) {
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = 1;
    s.Tabellenart = 1;
    s.Seildatei_pfad = databasePath();
    s.Blaettern_aktiv = core::flag::True;
    s.aktuelle_Tabelle = tableName(records);
    Form1& form = form1();
    form.ml_UpdateControls();
    form.show();
    form.Picture1.setVisible(false);
    form.Option1(1).setCaption(tableName(records));
    form.Option1(1).setValue(false);
    form.Option1(1).setValue(true);
}

}  // namespace zelvik::bench
