// Start-up to the shown main window, beside a bare Qt window with one Scintilla, and New.
#include <benchmark/benchmark.h>

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/mainwindow.h"
#include "dialogs/newformdialog.h"
#include "documents/journal.h"
#include "documents/newdocument.h"
#include "host/qt/qthost.h"

namespace {

QTemporaryDir* programDirectory() {
    static QTemporaryDir dir;
    return &dir;
}

// The least a program like ours shows: a main window with an MDI area holding one
// Scintilla that highlights HTML.
std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    auto* mdi = new QMdiArea;
    window->setCentralWidget(mdi);
    auto* text = new QsciScintilla;
    text->setLexer(new QsciLexerHTML(text));
    mdi->addSubWindow(text)->show();
    window->resize(640, 453);
    return window;
}

bool showAndPaint(QMainWindow& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QApplication::processEvents();
    return true;
}

void BM_BareMainWindowWithScintilla(benchmark::State& state) {
    for (auto _ : state) {
        auto window = bareWindow();
        showAndPaint(*window);
    }
}
BENCHMARK(BM_BareMainWindowWithScintilla)->Unit(benchmark::kMillisecond);

// Warm: the toolbar pictures drawn in the first round stay cached for the later ones,
// so this is less than a fresh process pays; BM_ProcessStartUp gives that.
void BM_StartUpToShownMainWindowWarm(benchmark::State& state) {
    for (auto _ : state) {
        pageloom::MainWindow window(programDirectory()->path());
        showAndPaint(window);
    }
}
BENCHMARK(BM_StartUpToShownMainWindowWarm)->Unit(benchmark::kMillisecond);

// The Qt host with a New dialog that the user confirms at once.
class ConfirmingHost : public pageloom::QtHost {
public:
    using QtHost::QtHost;
    void showDialog(pageloom::Dialog& dialog) override {
        auto& d = static_cast<pageloom::NewFormDialog&>(dialog);
        d.titleChanged(QStringLiteral("Bench"));
        d.ok();
    }
};

void BM_NewDocument(benchmark::State& state) {
    QMainWindow frame;
    auto* mdi = new QMdiArea;
    frame.setCentralWidget(mdi);
    frame.resize(640, 453);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) qWarning("frame not exposed");
    pageloom::EditorState editor;
    ConfirmingHost host(frame, *mdi, programDirectory()->path());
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

// A whole process: loading, the application object and the window up to its first
// paint. The same binary serves both sides, so both load the same libraries.
int showAndQuit(const QString& which) {
    std::unique_ptr<QMainWindow> window;
    if (which == QLatin1String("bare")) {
        window = bareWindow();
        return showAndPaint(*window) ? 0 : 1;
    }
    auto* program = new pageloom::MainWindow(programDirectory()->path());
    window.reset(program);
    const bool shown = showAndPaint(*window);
    // As Exit ends a run: its journal folder goes, or the next copy would tidy it up.
    pageloom::endJournal(program->state());
    return shown ? 0 : 1;
}

// One pair per round, the program and the bare window one after the other (the order
// alternating), so that a busy machine weighs on both sides alike. Reports both means
// and their ratio.
void BM_ProcessStartUpInterleaved(benchmark::State& state) {
    const QString self = QCoreApplication::applicationFilePath();
    double seconds[2] = {0, 0};  // bare, pageloom
    const char* sides[2] = {"bare", "pageloom"};
    qint64 round = 0;
    for (auto _ : state) {
        double pair = 0;
        for (int k = 0; k < 2; ++k) {
            const int side = (round + k) % 2;
            QElapsedTimer clock;
            clock.start();
            if (QProcess::execute(self, {QStringLiteral("--show"), QString::fromLatin1(sides[side])}) != 0)
                state.SkipWithError("child failed");
            const double s = clock.nsecsElapsed() / 1e9;
            seconds[side] += s;
            pair += s;
        }
        state.SetIterationTime(pair);
        ++round;
    }
    if (round == 0) return;
    state.counters["bare_ms"] = seconds[0] / double(round) * 1e3;
    state.counters["pageloom_ms"] = seconds[1] / double(round) * 1e3;
    state.counters["ratio"] = seconds[1] / seconds[0];
}
BENCHMARK(BM_ProcessStartUpInterleaved)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4);

}  // namespace

int main(int argc, char** argv) {
    const bool child = argc == 3 && QByteArray(argv[1]) == "--show";
    // The crash journals of the windows made here, and of the copies started, stay out of
    // the user's data folder; the copies inherit the folder.
    QTemporaryDir data;
    if (!child) qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (child) return showAndQuit(QString::fromLatin1(argv[2]));
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
