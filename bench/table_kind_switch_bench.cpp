// The user switches the table kind from the menu bar: the setting is saved,
// the chooser lists the tables of the new kind (every table of the file is
// opened for the listing test) and the main window is relabelled. Also the
// start-up, which lists the tables the same way once.

#include "filled_tables.h"
#include "window_bench_main.h"

#include "app/form1_handlers.h"
#include "app/program_reset.h"
#include "app/startup.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/forms/form_manager.h"
#include "platform/profile/user_settings.h"
#include "platform/system/system_services.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace zelvik;

constexpr int kRecordsPerTable = 30;

// A data folder whose database holds `tables` tables, half of each kind.
QString dataFolderWith(int tables) {
    static QTemporaryDir root;
    static std::map<int, QString> folders;
    if (const auto found = folders.find(tables); found != folders.end()) return found->second;
    const QString folder = root.filePath(QStringLiteral("data%1/Zelvik V.6.1").arg(tables));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/seildat60.mdb");
    QStringList names;
    for (int index = 0; index < tables; ++index) {
        names << (index % 2 == 0 ? QStringLiteral("LEITER %1").arg(index, 3, 10, QLatin1Char('0'))
                                 : QStringLiteral("TBB: SCHIENE %1").arg(index, 3, 10, QLatin1Char('0')));
    }
    std::vector<bench_support::FilledTable> filled;
    for (const QString& name : names) filled.push_back({name, kRecordsPerTable, QStringLiteral("'SEIL ' || i")});
    bench_support::createFilledDatabase(file, filled);
    folders[tables] = folder;
    return folder;
}

// The program started on that database, German, without the language dialog.
void startOn(int tables) {
    app::resetProgram();
    const QString data = QFileInfo(dataFolderWith(tables)).absolutePath();
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_CONFIG_HOME", (data + QStringLiteral("/config")).toUtf8());
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("LangId"),
                         QStringLiteral("1"));
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("ShowDialog"),
                         QStringLiteral("0"));
    app::S00_Start_Programminitialisierung();
    form1().show();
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
    const int listed = busbars ? tables / 2 : (tables + 1) / 2;
    if (core::state().Tabellenanzahl != listed) state.SkipWithError("the chooser did not list one kind's tables");
}

void BM_StartUp(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    for (auto _ : state) startOn(tables);
    // The start-up lists the kind the previous run left in the settings.
    const int listed = core::state().Tabellenart == 2 ? tables / 2 : (tables + 1) / 2;
    if (core::state().Tabellenanzahl != listed) state.SkipWithError("the chooser did not list the tables");
}

BENCHMARK(BM_TableKindSwitch)->Arg(7)->Arg(77)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Arg(7)->Arg(77)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
