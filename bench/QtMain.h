// The main of a benchmark that runs Qt windows. The QApplication lives in main, so the
// windows the benchmarks keep open are closed while it stands, and it goes before Qt's
// own storage: a function-static one would be destroyed after it.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// Runs the benchmarks, then schliessen() (closes what they kept open), then ends the
// QApplication.
template <class Schliessen> int QtBenchmarksAusfuehren(int argc, char** argv, Schliessen schliessen)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qt(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    schliessen();
    return 0;
}
