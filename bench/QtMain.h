// The main of a benchmark that runs Qt windows. The QApplication lives in main, so the
// windows the benchmarks keep open are closed while it stands, and it goes before Qt's
// own storage: a function-static one would be destroyed after it.
#pragma once

#include <QApplication>

#include "PrivatesHeim.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// Runs the benchmarks, then schliessen() (closes what they kept open), then ends the
// QApplication.
template <class Schliessen> int QtBenchmarksAusfuehren(int argc, char** argv, Schliessen schliessen)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Without a runtime folder set, Qt would make one of its own in the temporary folder and
    // leave it there: the program starts in a private home, which goes at its end.
    if (!std::getenv("XDG_RUNTIME_DIR")) PrivatesHeim("qt_bench");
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
