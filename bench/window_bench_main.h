#pragma once

// The main of a benchmark that works with the program's windows: headless,
// with the application object the windows need and the main window's handlers
// bound, the program reset at the end as at its own end.

#include "bench_failure.h"

#include "app/form1_event_map.h"
#include "app/program_reset.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace bench_support {

inline int runWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The main window's handlers, without which a pick browses nothing.
    zelvik::app::installForm1Events();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zelvik::app::resetProgram();
    return anyBenchmarkFailed() ? 1 : 0;
}

}  // namespace bench_support
