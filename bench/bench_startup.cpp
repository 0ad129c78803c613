// Start-up: the program as a process of its own up to its first frame on screen, beside
// the floor program (a bare main window with one Scintilla); in process, the main window
// shown again and again, the floor window likewise, and New.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "dialogs/newdocumentdialog.h"
#include "documents/journal.h"
#include "documents/newdocument.h"
#include "floorwindow.h"
#include "qt/qthost.h"
#include "sidebyside.h"

namespace {

void BM_FloorWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = floorWindow();
        showAndPaint(*window);
    }
}
BENCHMARK(BM_FloorWindow)->Unit(benchmark::kMillisecond);

// Warm: the toolbar pictures drawn in the first round stay cached for the later ones,
// so this is less than a fresh process pays; BM_ProcessStartUpInterleaved gives that.
void BM_StartUpToShownMainWindowWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folders = std::make_unique<OwnFolders>();
        QTemporaryDir program;
        state.ResumeTiming();
        pageloom::MainWindow window(program.path());
        showAndPaint(window);
        state.PauseTiming();
        pageloom::endJournal(window.state());  // as Exit ends a run
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownMainWindowWarm)->Unit(benchmark::kMillisecond);

// The Qt host with a New dialog that the user confirms at once.
class ConfirmingHost : public pageloom::QtHost {
  public:
    using QtHost::QtHost;
    void showDialog(pageloom::Dialog& dialog) override {
        auto& d = static_cast<pageloom::NewDocumentDialog&>(dialog);
        d.titleChanged(QStringLiteral("Bench"));
        d.ok();
    }
};

// New in a shown frame: the page made, its window shown and painted.
void BM_NewDocument(benchmark::State& state) {
    OwnFolders folders;
    QTemporaryDir program;
    QMainWindow frame;
    auto* mdi = new QMdiArea;
    frame.setCentralWidget(mdi);
    frame.resize(640, 453);
    if (!showAndPaint(frame)) return state.SkipWithError("frame not shown");
    pageloom::EditorState editor;
    ConfirmingHost host(frame, *mdi, program.path());
    for (auto _ : state) {
        pageloom::newDocument(editor, host);
        QApplication::processEvents();
        state.PauseTiming();
        auto* w = host.windows().active();
        editor.documents.removeSlot(w->caption());
        host.windows().destroy(w);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewDocument)->Unit(benchmark::kMillisecond);

// One pair per round: the program (the real binary, asked to end after its first frame)
// and the floor program, the order alternating. The time is from starting the process to
// the first frame it reports; the whole run to its end is counted beside it. A single
// start varies by several milliseconds (threads, the X server), so many rounds are taken.
void BM_ProcessStartUpInterleaved(benchmark::State& state) {
    // Both children share the benchmark's own folders: the program's journal folder is
    // made once, as at a user's every start but the first.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PAGELOOM_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    // Either side can be another build, to hold two builds against each other.
    const QString programs[2] = {
        qEnvironmentVariable("BENCH_FLOOR_PROGRAM", QStringLiteral(BENCH_FLOOR_PROGRAM)),
        qEnvironmentVariable("BENCH_PAGELOOM_PROGRAM", QStringLiteral(BENCH_PAGELOOM_PROGRAM))};
    SideBySide shown;
    SideBySide whole;
    qint64 round = 0;
    for (auto _ : state) {
        double pair = 0;
        for (int k = 0; k < 2; ++k) {
            const SideBySide::Side side = SideBySide::side(round, k);
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer clock;
            clock.start();
            child.start(programs[side], {});
            const bool reported = child.waitForReadyRead(10000);
            const double s = clock.nsecsElapsed() / 1e9;
            const bool ended = child.waitForFinished(10000);
            whole.add(side, clock.nsecsElapsed() / 1e9);
            if (!reported || !ended || child.readAll() != "shown\n" || child.exitCode() != 0) {
                child.kill();
                child.waitForFinished(1000);
                return state.SkipWithError("child failed");
            }
            shown.add(side, s);
            pair += s;
        }
        state.SetIterationTime(pair);
        ++round;
    }
    shown.report(state);
    whole.report(state, "whole_");
}
BENCHMARK(BM_ProcessStartUpInterleaved)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(20);

}  // namespace
