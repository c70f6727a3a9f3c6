// One whole browse step on large tables: the record scroll bar changes, and the
// record at its new position is shown in the main window (database and source
// opened, counted, range set, record read into every label, all closed again).

#include "filled_tables.h"
#include "window_bench_main.h"

#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "platform/db/keyset_cache.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zelvik;

constexpr int kSizes[] = {100, 10000, 32767};

QString tableName(int records) { return QStringLiteral("LEITER %1").arg(records); }

const QString& databasePath() {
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
void browse(int records) {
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

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
