// One whole browse step on large tables: the record scroll bar changes, and the
// record at its new position is shown in the main window (database and source
// opened, counted, range set, record read into every label, all closed again).

#include "app/form1_event_map.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "platform/db/keyset_cache.h"
#include "platform/forms/form_manager.h"
#include "window_benchmark_main.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using namespace zelvik;

constexpr int kSizes[] = {100, 10000, 32767};

QString tableName(int records) { return QStringLiteral("LEITER %1").arg(records); }

// Every column filled, in an order that differs from the sort order.
QString fillStatement(int records) {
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
        .arg(tableName(records))
        .arg(records)
        .arg(values.join(QStringLiteral(", ")));
}

const QString& databasePath() {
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
void browse(int records) {
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = 1;
    s.Tabellenart = 1;
    s.Seildatei_pfad = databasePath();
    s.Blaettern_aktiv = core::flag::True;
    s.aktuelle_Tabelle = tableName(records);
    // The chooser's pick browses only through the window's bound handlers.
    app::installForm1Events();
    Form1& form = form1();
    form.ml_UpdateControls();
    form.show();
    form.Picture1.setVisible(false);
    form.Option1(1).setCaption(tableName(records));
    form.Option1(1).setValue(false);
    form.Option1(1).setValue(true);
}

// The user moves the bar between the last two positions: the longest walk.
void BM_BrowseStep(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    browse(records);
    forms::ScrollBar& bar = form1().HScroll1;
    int step = 0;
    for (auto _ : state) {
        bar.userScroll(records - 1 - (step++ % 2));
    }
    if (core::state().Datensatzanzahl != records) state.SkipWithError("the table was not browsed");
}

// The first step after the file changed: the sorted order is built anew.
void BM_BrowseStepAfterChange(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    browse(records);
    forms::ScrollBar& bar = form1().HScroll1;
    int step = 0;
    for (auto _ : state) {
        db::detail::keyset_cache::clear();
        bar.userScroll(records - 1 - (step++ % 2));
    }
    if (core::state().Datensatzanzahl != records) state.SkipWithError("the table was not browsed");
}

BENCHMARK(BM_BrowseStep)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseStepAfterChange)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
