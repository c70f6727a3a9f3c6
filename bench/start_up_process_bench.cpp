// The program as a user starts it: a process of its own (the scripted driver,
// headless), from its start to the table chooser listing the tables of the
// kind; and the table-kind switch in such a process, each switch listing the
// tables of the other kind. On databases of 7 and of 77 tables, each of 500
// records. FORM_DRIVER names another build's driver to measure instead.

#include "bench_failure.h"
#include "kind_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

namespace {

using bench_support::failBenchmark;

constexpr int kSwitchPairs = 25;

QString driverPath() {
    const QString chosen = qEnvironmentVariable("FORM_DRIVER");
    return chosen.isEmpty() ? QStringLiteral(ZELVIK_FORM_DRIVER) : chosen;
}

// The per-user store as the first start leaves it: German, no language dialog.
QString configHomeFor(const QString& dataHome) {
    const QString home = dataHome + QStringLiteral("/config");
    QDir().mkpath(home + QStringLiteral("/zelvik60"));
    QFile settings(home + QStringLiteral("/zelvik60/user-settings.ini"));
    if (settings.open(QIODevice::WriteOnly)) settings.write("[MultiLang]\nLangId=1\nShowDialog=0\n");
    return home;
}

QProcessEnvironment environmentFor(int tables) {
    static std::map<int, QProcessEnvironment> environments;
    if (const auto found = environments.find(tables); found != environments.end()) return found->second;
    const QString dataHome = bench_support::dataHomeWith(tables);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHomeFor(dataHome));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environments[tables] = environment;
}

// The script's output, or nothing when the driver did not end.
std::optional<QString> runDriver(const QProcessEnvironment& environment, const QString& script) {
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.start(driverPath(), {});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    if (!driver.waitForFinished(120'000) || driver.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(driver.readAllStandardOutput());
}

// The chooser's last button of the conductor kind, which the script dumps last.
QString lastButtonDump(int tables) {
    return QStringLiteral("Form1.Option1(%1)").arg(bench_support::conductorTablesOf(tables));
}

QString scriptWith(int switchPairs, int tables) {
    QString script = QStringLiteral("start\n");
    for (int pair = 0; pair < switchPairs; ++pair)
        script += QStringLiteral("menu Form1.m_TBBtables\nmenu Form1.m_conductortables\n");
    return script + QStringLiteral("dump %1\nquit\n").arg(lastButtonDump(tables));
}

// Every table of the conductor kind listed, no error and no message box on the way.
bool listedTheTables(const std::optional<QString>& output, int tables) {
    if (!output) return false;
    const QString expected = QStringLiteral("%1 OptionButton visible=1 enabled=1 left=").arg(lastButtonDump(tables));
    const QString caption = QStringLiteral("caption=\"%1\"").arg(bench_support::lastConductorTableOf(tables));
    return output->startsWith(expected) && output->contains(caption) && output->count(QLatin1Char('\n')) == 1;
}

// Seconds of one driver run of the script; nothing when it did not list the tables.
std::optional<double> timedRun(int switchPairs, int tables) {
    const QProcessEnvironment environment = environmentFor(tables);
    const QString script = scriptWith(switchPairs, tables);
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> output = runDriver(environment, script);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!listedTheTables(output, tables)) return std::nullopt;
    return seconds;
}

void BM_StartUpToTheChooser(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    // The first start writes the settings file; the others start as a user's every day.
    if (!timedRun(0, tables)) return failBenchmark(state, "the driver did not list the tables");
    for (auto _ : state) {
        const std::optional<double> seconds = timedRun(0, tables);
        if (!seconds) return failBenchmark(state, "the driver did not list the tables");
        state.SetIterationTime(*seconds);
    }
}

// One switch: a run with the switches less a run without them, over their number.
void BM_TableKindSwitch(benchmark::State& state) {
    const int tables = static_cast<int>(state.range(0));
    if (!timedRun(0, tables)) return failBenchmark(state, "the driver did not list the tables");
    for (auto _ : state) {
        const std::optional<double> startOnly = timedRun(0, tables);
        const std::optional<double> withSwitches = timedRun(kSwitchPairs, tables);
        if (!startOnly || !withSwitches) return failBenchmark(state, "the driver did not list the tables");
        state.SetIterationTime(std::max(0.0, *withSwitches - *startOnly) / (2 * kSwitchPairs));
    }
}

BENCHMARK(BM_StartUpToTheChooser)->Arg(7)->Arg(77)->UseManualTime()->Unit(benchmark::kMillisecond);
// Each iteration runs two processes for a few milliseconds of time measured:
// a fixed number of them, not as many as fill the usual minimum time.
BENCHMARK(BM_TableKindSwitch)->Arg(7)->Arg(77)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench_support::anyBenchmarkFailed() ? 1 : 0;
}
