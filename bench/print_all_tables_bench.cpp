// Printing the overview tables of all tables: 20 tables of 300 records, 10
// landscape pages each, 200 pages in 20 jobs, as PDF files and, to tell the
// drawing from the writing, with the jobs dropped.

#include "bench_tables.h"

#include "core/program_state.h"
#include "platform/printing/print_jobs.h"
#include "print/all_tables_printout.h"
#include "print/print_state.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvik;

constexpr int kTables = 20;
constexpr int kRecords = 300;

const QString& databaseOfTwentyTables() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("twenty.db"));
        std::vector<bench_support::FilledTable> tables;
        for (int table = 1; table <= kTables; ++table)
            tables.push_back({QStringLiteral("TABELLE %1").arg(table, 2, 10, QLatin1Char('0')), kRecords,
                              QStringLiteral("'SEIL ' || ((i * 7919) % 100000)")});
        bench_support::createFilledDatabase(file, tables);
        return file;
    }();
    return path;
}

void prepareState() {
    core::ProgramState& s = core::state();
    s.Sprache_Benutzeroberflaeche = 1;
    s.Sprache_Ausdruck = 1;
    s.Tabellenart = 1;
    s.Seildatei_pfad = databaseOfTwentyTables();
    s.Abfragetabelle_name = QStringLiteral("Suchergebnis / Query result");
    s.Druckmodus = 3;
    print::printState().Druckausrichtung_alt = 1;
}

void printAllTables(benchmark::State& state, printing::JobRoute route) {
    prepareState();
    QTemporaryDir output;
    printing::routeJobs(route, output.filePath(QStringLiteral("overview.pdf")));
    int pages = 0;
    for (auto _ : state) {
        printing::resetJobRecords();
        print::Ausdruck_Seildatenbank_gesamt();
        pages = 0;
        for (const printing::FinishedJob& job : printing::takeFinishedJobs()) pages += job.pages;
    }
    if (pages != kTables * kRecords / 30) state.SkipWithError("not every page was printed");
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PrintAllTablesToPdf(benchmark::State& state) { printAllTables(state, printing::JobRoute::PdfFiles); }
void BM_PrintAllTablesDropped(benchmark::State& state) { printAllTables(state, printing::JobRoute::Discard); }

BENCHMARK(BM_PrintAllTablesToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PrintAllTablesDropped)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
