// The user switches the table kind from the menu bar: the setting is saved,
// the chooser lists the tables of the new kind (every table of the file is
// opened for the listing test) and the main window is relabelled. Also the
// start-up, which lists the tables the same way once, with what it reads of
// the database file: the tables' fields, none of their records.

#include "bench_failure.h"
#include "kind_tables.h"
#include "window_bench_main.h"

#include "app/form1_handlers.h"
#include "app/program_reset.h"
#include "app/startup.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/profile/user_settings.h"
#include "platform/system/system_services.h"
#include "support/database_file_reads.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvik;
using bench_support::failBenchmark;

// More than the schema of the largest database here, far less than its records.
constexpr std::int64_t kMostBytesReadAtStartUp = 1 << 20;

// The program started on that database, German, without the language dialog.
void startOn(int tables) {
    app::resetProgram();
    const QString data = bench_support::dataHomeWith(tables);
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_CONFIG_HOME", (data + QStringLiteral("/config")).toUtf8());
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("LangId"),
                         QStringLiteral("1"));
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("ShowDialog"),
                         QStringLiteral("0"));
    app::S00_Start_Programminitialisierung();
    form1().show();
}

int listedOfTheKind(int tables) {
    return core::state().Tabellenart == 2 ? bench_support::busbarTablesOf(tables)
                                          : bench_support::conductorTablesOf(tables);
}

void BM_TableKindSwitch(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    startOn(tables);
    Form1& form = form1();
    bool busbars = false;
    for (auto _ : state) {
        busbars = !busbars;
        if (busbars)
            app::form1_handlers::m_TBBtables_Click(form);
        else
            app::form1_handlers::m_conductortables_Click(form);
    }
    if (core::state().Tabellenanzahl != listedOfTheKind(tables))
        failBenchmark(state, "the chooser did not list one kind's tables");
}

// Every start is a first one for the database layer: nothing kept of the
// file, so that what it reads is what a new process reads.
void BM_StartUp(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    const QString file = bench_support::databaseFileIn(bench_support::dataHomeWith(tables));
    std::int64_t mostRead = 0;
    for (auto _ : state) {
        const testing::DatabaseFileReadCounter counter;
        startOn(tables);
        mostRead = std::max(mostRead, counter.bytes());
    }
    state.counters["read_kB"] = static_cast<double>(mostRead) / 1024.0;
    state.counters["file_kB"] = static_cast<double>(QFileInfo(file).size()) / 1024.0;
    // The start-up lists the kind the previous run left in the settings.
    if (core::state().Tabellenanzahl != listedOfTheKind(tables))
        failBenchmark(state, "the chooser did not list the tables");
    else if (mostRead > kMostBytesReadAtStartUp)
        failBenchmark(state, "the start-up read the tables' records");
}

BENCHMARK(BM_TableKindSwitch)->Arg(7)->Arg(77)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Arg(7)->Arg(77)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
