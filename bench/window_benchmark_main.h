#pragma once

// The main of a benchmark that runs the program's windows: headless, with an
// application object for the whole run, every window let go at the end.

#include "platform/forms/form_manager.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zelvik::forms::discardAllForms();
    return 0;
}
