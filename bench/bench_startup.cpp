// Start-up to the shown main window, beside a bare Qt window with one Scintilla, and New.
#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <memory>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "dialogs/newformdialog.h"
#include "documents/newdocument.h"
#include "host/qt/qthost.h"

namespace {

QTemporaryDir* programDirectory() {
    static QTemporaryDir dir;
    return &dir;
}

void BM_BareMainWindowWithScintilla(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QsciScintilla);
        window.resize(640, 453);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareMainWindowWithScintilla)->Unit(benchmark::kMillisecond);

void BM_StartUpToShownMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        pageloom::MainWindow window(programDirectory()->path());
        window.show();
        QTest::qWaitForWindowExposed(&window);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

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
    QTest::qWaitForWindowExposed(&frame);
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
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QsciScintilla);
        window->resize(640, 453);
    } else {
        window = std::make_unique<pageloom::MainWindow>(programDirectory()->path());
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    QApplication::processEvents();
    return 0;
}

void BM_ProcessStartUp(benchmark::State& state, const char* which) {
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        if (QProcess::execute(self, {QStringLiteral("--show"), QString::fromLatin1(which)}) != 0)
            state.SkipWithError("child failed");
    }
}
BENCHMARK_CAPTURE(BM_ProcessStartUp, bare, "bare")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK_CAPTURE(BM_ProcessStartUp, pageloom, "pageloom")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--show") return showAndQuit(QString::fromLatin1(argv[2]));
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
