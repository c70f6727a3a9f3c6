// One whole browse step on large tables: the record scroll bar changes, and the
// record at its new position is shown in the main window (database and source
// opened, counted, range set, record read into every label, all closed again).

#include "bench_tables.h"
#include "window_bench_main.h"

#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/keyset_cache.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

using namespace zelvik;
using bench::browse;

// The record counter shows the position the last step went to.
void checkShown(benchmark::State& state, int records, int steps) {
    const int position = records - 1 - ((steps - 1) % 2);
    if (core::state().Datensatzanzahl != records) {
        bench_support::failBenchmark(state, "the table was not browsed");
    } else if (form1().Bezeichnung20(0).caption() != QString::number(position + 1)) {
        bench_support::failBenchmark(state, "the step did not show its record");
    }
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
    checkShown(state, records, step);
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
    checkShown(state, records, step);
}

// A held arrow key on the bar that has the focus: the key repeat's events go
// to the widget, Right and Left in turn between the last two positions, and
// the window repaints. Each must show its record within a key repeat's
// interval (about 33 ms).
void BM_BrowseStepByHeldArrowKey(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    browse(records);
    forms::ScrollBar& bar = form1().HScroll1;
    bar.userScroll(records - 2);
    bar.setFocus();
    QWidget* widget = bar.widget();
    int step = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, step++ % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier, QString(),
                      true);
        QApplication::sendEvent(widget, &key);
        // The window repaints before the next repeat comes.
        QApplication::processEvents();
    }
    checkShown(state, records, step);
}

BENCHMARK(BM_BrowseStep)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseStepAfterChange)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseStepByHeldArrowKey)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runWindowBenchmarks(argc, argv); }
