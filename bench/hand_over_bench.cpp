// The user hands the shown conductor of a large table over: one click of the
// hand-over button writes record 1 of the hand-over file and the section
// Seildaten of the settings file, then the question whether to end the
// program is answered No. The next record is shown between clicks, so that
// every hand-over changes both files. Counted per hand-over: the renames
// onto each data file (one each), the reads of each (the reading of the
// present bytes, and the look just before the renames), the flushes of
// written data and the folder syncs.

#include "bench_tables.h"
#include "window_bench_main.h"

#include "conductor_db/hand_over_layout.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/file_calls.h"
#include "platform/dialogs/message_box.h"
#include "platform/profile/profile_file.h"
#include "support/counted_file_calls.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace zelvik;

// The question after the hand-over is answered No; any other box would wait
// for a user for ever, so it ends the run with its text.
class AnswerNoToTheQuestion : public dialogs::MessageBoxPresenter {
public:
    int present(const dialogs::MessageBoxRequest& request) override {
        if (request.title == QStringLiteral("Seil übergeben")) return dialogs::box::AnswerNo;
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(request.prompt));
        std::fflush(stderr);
        std::_Exit(1);
    }
};

// A settings file as start-up, the menus and an earlier hand-over leave it.
constexpr const char* kSettings =
    "[Seildatei]\r\nSeildatenbanknamepluspfad=/opt/zelvik/zelvik60\r\nSuchoption=11\r\nFirmenlogooption=1\r\n"
    "Firmenlogo=/var/lib/Zelvik V.6.1/firmlogo.bmp\r\nFirmenadresse1=Kabel & Co. KG \r\n"
    "Firmenadresse2=Leitungsweg 7 \r\nFirmenadresse3=12345 Musterstadt \r\nVollbildmodus=2\r\n"
    "Einseil1_dat=/var/lib/Zelvik V.6.1/Einseil1.dat\r\nSeildatenbankaccess=/var/lib/Zelvik V.6.1/seildat60.mdb\r\n"
    "[Plendor]\r\nDruckvorschau=1\r\nShow_conductor_or_TBB_Tables=1\r\n[Printer]\r\nDeviceName=Kyocera\r\n";

void useFilesIn(const QTemporaryDir& folder) {
    core::ProgramState& s = core::state();
    s.INI_Datei = folder.filePath(QStringLiteral("flb_8261.ini"));
    s.Einseildatei_pfad = folder.filePath(QStringLiteral("Einseil1.dat"));
    QFile settings(s.INI_Datei);
    if (settings.open(QIODevice::WriteOnly)) settings.write(kSettings);
}

// Whether both files name the conductor the window shows, as other programs read them.
bool handedOver() {
    const core::ProgramState& s = core::state();
    const QString shown = Trim(form1().Bezeichnung1.caption());
    const QString key = profile::readProfileString(s.INI_Datei, QString::fromLatin1(conductor_db::kSeildatenSection),
                                                   QStringLiteral("Bezeichnung1"), QString());
    const QString lastKey = profile::readProfileString(s.INI_Datei, QString::fromLatin1(conductor_db::kSeildatenSection),
                                                       QStringLiteral("Seiltemp_max"), QStringLiteral("<missing>"));
    QFile file(s.Einseildatei_pfad);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray record = file.read(conductor_db::kEinseilDatensatzLength);
    return !shown.isEmpty() && key == shown && lastKey == Trim(form1().Label67.caption()) &&
           record.size() == conductor_db::kEinseilDatensatzLength && QString::fromLatin1(record.left(50)).trimmed() == shown;
}

// A count per hand-over, as a benchmark's counter.
benchmark::Counter perHandOver(int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); }

void BM_HandOver(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    bench::browse(records);
    QTemporaryDir folder;
    useFilesIn(folder);
    Form1& form = form1();
    testing::CountedFileCalls calls;
    int step = 0;
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        form.HScroll1.userScroll(records / 2 + (step++ % 2));
        state.ResumeTiming();
        {
            const ScopedFileCalls counted(calls);
            form.Befehl1.userClick();
        }
        state.PauseTiming();
        done = done && handedOver();
        state.ResumeTiming();
    }
    const core::ProgramState& s = core::state();
    const int handOverFileRenames = calls.renamesTo[s.Einseildatei_pfad];
    const int settingsFileRenames = calls.renamesTo[s.INI_Datei];
    state.counters["renames_Einseil1"] = perHandOver(handOverFileRenames);
    state.counters["renames_ini"] = perHandOver(settingsFileRenames);
    state.counters["reads_Einseil1"] = perHandOver(calls.readsOf[s.Einseildatei_pfad]);
    state.counters["reads_ini"] = perHandOver(calls.readsOf[s.INI_Datei]);
    state.counters["flushes"] = perHandOver(calls.flushes);
    state.counters["folder_syncs"] = perHandOver(calls.folderSyncs);
    const auto handOvers = static_cast<int>(state.iterations());
    if (!done) {
        bench_support::failBenchmark(state, "the shown conductor was not handed over");
    } else if (handOverFileRenames != handOvers || settingsFileRenames != handOvers) {
        bench_support::failBenchmark(state, "not one rename per data file and hand-over");
    }
}

BENCHMARK(BM_HandOver)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    AnswerNoToTheQuestion answer;
    dialogs::installMessageBoxPresenter(&answer);
    return bench_support::runWindowBenchmarks(argc, argv);
}
