// The user switches the table kind from the menu bar: the setting is saved,
// the chooser lists the tables of the new kind (every table of the file is
// opened for the listing test) and the main window is relabelled. Also the
// start-up, which lists the tables the same way once.

#include "app/form1_event_map.h"
#include "app/form1_handlers.h"
#include "app/startup.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "platform/forms/form_manager.h"
#include "platform/profile/user_settings.h"
#include "platform/system/system_services.h"
#include "window_bench_main.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>

namespace {

using namespace zelvik;

constexpr int kRecordsPerTable = 30;

// A row of every column, as a table of the starter kind holds them.
QString fillStatement(const QString& table) {
    QStringList values;
    for (std::size_t column = 0; column < conductor_db::kSeiltabelle.size(); ++column) {
        const conductor_db::ColumnSpec& spec = conductor_db::kSeiltabelle[column];
        if (spec.type == db::FieldType::Text)
            values << QStringLiteral("'SEIL ' || i");
        else
            values << QStringLiteral("i * %1").arg(column + 1);
    }
    return QStringLiteral("INSERT INTO \"%1\" WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < %2) SELECT %3 FROM n")
        .arg(table)
        .arg(kRecordsPerTable)
        .arg(values.join(QStringLiteral(", ")));
}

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
    db::Database database = db::Database::create(file);
    for (const QString& name : names) conductor_db::createSeiltabelle(database, name);
    database.close();
    sqlite3* handle = nullptr;
    sqlite3_open(file.toUtf8().constData(), &handle);
    for (const QString& name : names)
        sqlite3_exec(handle, fillStatement(name).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    folders[tables] = folder;
    return folder;
}

// The program started on that database, German, without the language dialog.
void startOn(int tables) {
    forms::discardAllForms();
    core::resetState();
    const QString data = QFileInfo(dataFolderWith(tables)).absolutePath();
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_CONFIG_HOME", (data + QStringLiteral("/config")).toUtf8());
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("LangId"),
                         QStringLiteral("1"));
    profile::SaveSetting(zelvik::system::applicationName(), QStringLiteral("MultiLang"), QStringLiteral("ShowDialog"),
                         QStringLiteral("0"));
    app::installForm1Events();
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
    if (core::state().Tabellenanzahl != tables / 2) state.SkipWithError("the chooser did not list one kind's tables");
}

void BM_StartUp(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    for (auto _ : state) startOn(tables);
    if (core::state().Tabellenanzahl != (tables + 1) / 2) state.SkipWithError("the chooser did not list the tables");
}

BENCHMARK(BM_TableKindSwitch)->Arg(8)->Arg(70)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Arg(8)->Arg(70)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
