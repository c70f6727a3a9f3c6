#pragma once

// Large conductor tables in one temporary database, and the main window browsing one of them.

#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace zelvik::bench {

inline constexpr int kSizes[] = {100, 10000, 32767};

inline QString tableName(int records) { return QStringLiteral("LEITER %1").arg(records); }

// Every column of the table filled, in an order that differs from the sort order.
inline QString fillStatement(const QString& table, int records) {
    QStringList values;
    for (std::size_t column = 0; column < conductor_db::kSeiltabelle.size(); ++column) {
        const conductor_db::ColumnSpec& spec = conductor_db::kSeiltabelle[column];
        if (column == 0)
            values << QStringLiteral("'SEIL ' || ((i * 7919) % 100000)");
        else if (spec.type == db::FieldType::Text)
            values << QStringLiteral("CASE i % 3 WHEN 0 THEN 'EN 50182' ELSE 'DIN 48204' END");
        else if (spec.type == db::FieldType::Integer)
            values << QStringLiteral("(i * %1) % 1000").arg(column + 3);
        else
            values << QStringLiteral("((i * %1) % 100000) / 100.0").arg(column + 3);
    }
    return QStringLiteral("INSERT INTO \"%1\" WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < %2) SELECT %3 FROM n")
        .arg(table)
        .arg(records)
        .arg(values.join(QStringLiteral(", ")));
}

inline QString fillStatement(int records) { return fillStatement(tableName(records), records); }

inline const QString& databasePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        db::Database database = db::Database::create(file);
        for (int records : kSizes) conductor_db::createSeiltabelle(database, tableName(records));
        database.close();
        sqlite3* handle = nullptr;
        sqlite3_open(file.toUtf8().constData(), &handle);
        for (int records : kSizes) sqlite3_exec(handle, fillStatement(records).toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close(handle);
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
