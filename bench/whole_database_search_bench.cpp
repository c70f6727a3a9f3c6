// The run of a simple search over the whole database: the result table
// created, 63 conductor tables of 500 records tested and each one's hits
// copied by the engine, then the result counted, as the search does before it
// shows the first hit. Once with a criterion every tenth record meets, once
// without any criterion (every record copied).

#include "filled_tables.h"
#include "window_bench_main.h"

#include "conductor_db/temporary_tables.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "search/search_outcome.h"
#include "search/whole_database_run.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zelvik;

constexpr int kTables = 63;
constexpr int kRecords = 500;

QString tableName(int table) { return QStringLiteral("LEITER %1").arg(table, 2, 10, QLatin1Char('0')); }

// Designation 1 is "AL <n>" for every tenth record, "ST <n>" for the others.
const QString& databasePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        std::vector<bench_support::FilledTable> tables;
        for (int table = 1; table <= kTables; ++table)
            tables.push_back({tableName(table), kRecords, QStringLiteral("CASE WHEN i % 10 = 0 THEN 'AL ' ELSE 'ST ' END || i")});
        bench_support::createFilledDatabase(file, tables);
        return file;
    }();
    return path;
}

void prepare(const char* designation1) {
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = 1;
    s.Tabellenart = 1;
    s.Seildatei_pfad = databasePath();
    s.Abfragetabelle_name = QStringLiteral("Suchergebnis / Query result");
    s.Such_Bezeichnung1 = QString::fromLatin1(designation1);
    s.Such_Bezeichnung2 = QStringLiteral("-");
    s.Such_Norm = QStringLiteral("-");
    s.Such_Normjahr = QStringLiteral("0");
    s.Such_Normmonat = QStringLiteral("0");
    form1().show();
}

void runSearch(benchmark::State& state, const char* designation1, int expectedHits) {
    prepare(designation1);
    for (auto _ : state) {
        state.PauseTiming();
        conductor_db::Abfragetabelle_loeschen();
        state.ResumeTiming();
        search::sqlcommand_Seil_suchen_gesamt();
        if (search::Treffer_zaehlen(core::state().Abfragetabelle_name) != expectedHits)
            state.SkipWithError("unexpected number of hits");
    }
}

void BM_WholeDatabaseSearchEveryTenthRecord(benchmark::State& state) {
    runSearch(state, "AL*", kTables * kRecords / 10);
}

void BM_WholeDatabaseSearchWithoutCriterion(benchmark::State& state) {
    runSearch(state, "-", kTables * kRecords);
}

BENCHMARK(BM_WholeDatabaseSearchEveryTenthRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDatabaseSearchWithoutCriterion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
