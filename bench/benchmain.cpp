// The main of the benchmarks: an offscreen QApplication around Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchwindow.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing made here, nor any program started from here, touches the user's folders.
    OwnFolders folders;
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
