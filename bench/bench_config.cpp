// Showing the Configuration dialog when the settings file holds a very long value.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "benchwindow.h"

namespace {

// The dialog shown by its command, with every field holding the given length of text;
// the time runs from the command until the form has been laid out and painted.
void BM_ShowConfigurationWithLongValues(benchmark::State& bench) {
    const qsizetype length = bench.range(0);
    OwnFolders folders;
    QTemporaryDir dir;
    pageloom::MainWindow window(dir.path());
    const QString value(length, QLatin1Char('n'));
    window.state().settings = {value, value, value, value};
    if (!showAndPaint(window)) return bench.SkipWithError("window not shown");
    for (auto _ : bench) {
        window.run("mnuConfig");
        QApplication::processEvents();
        for (QDialog* d : window.findChildren<QDialog*>("frmConfig")) {
            d->grab();  // layout and paint
            d->close();
        }
        QApplication::processEvents();
        bench.PauseTiming();
        window.state().settings = {value, value, value, value};
        bench.ResumeTiming();
    }
    bench.SetLabel(QString::number(length).toStdString() + " characters per value");
}
BENCHMARK(BM_ShowConfigurationWithLongValues)
    ->Arg(100)
    ->Arg(400 * 1000)
    ->Arg(5 * 1000 * 1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
