// Start-up to the shown main window, beside a bare Qt window with one Scintilla, and New.
#include <benchmark/benchmark.h>

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/mainwindow.h"
#include "app/warmup.h"
#include "dialogs/newformdialog.h"
#include "documents/journal.h"
#include "documents/newdocument.h"
#include "host/qt/qthost.h"
#include "sidebyside.h"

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

// Until the window's first frame is on screen: an expose is answered by painting and
// flushing at once, so the zero timer posted there runs after the flush. (Waiting with
// QTest would sleep in 10 ms steps and hide what is measured. The program's own
// afterFirstFrame cannot serve: the window's deferred work would run before this.)
class FirstFrame : public QObject {
public:
    // `onShown` runs the moment the frame is out, before any work the window queued for then.
    explicit FirstFrame(QWidget& window, std::function<void()> onShown = {})
        : m_window(window), m_onShown(std::move(onShown)) {
        qApp->installEventFilter(this);
    }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    bool wait() {
        QTimer::singleShot(5000, &m_loop, [this] { m_loop.exit(1); });
        return m_shown || m_loop.exec() == 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !m_seen && watched == m_window.windowHandle() &&
            m_window.windowHandle()->isExposed()) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                if (m_onShown) m_onShown();
                m_shown = true;
                m_loop.exit(0);
            });
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_onShown;
    QEventLoop m_loop;
    bool m_seen = false;
    bool m_shown = false;
};

bool showAndPaint(QMainWindow& window, std::function<void()> onShown = {}) {
    FirstFrame frame(window, std::move(onShown));
    window.show();
    return frame.wait();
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
// frame on screen, which the child reports on its output; then it ends as a run does.
// The same binary serves both sides, so both load the same libraries.
int showAndQuit(const QString& which) {
    std::unique_ptr<QMainWindow> window;
    pageloom::MainWindow* program = nullptr;
    if (which == QLatin1String("bare")) {
        window = bareWindow();
    } else {
        program = new pageloom::MainWindow(programDirectory()->path());
        window.reset(program);
    }
    const bool shown = showAndPaint(*window, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
    });
    if (!shown) std::fputs("failed\n", stdout);
    // As Exit ends a run: its journal folder goes, or the next copy would tidy it up.
    if (program) pageloom::endJournal(program->state());
    return shown ? 0 : 1;
}

// One pair per round, the program and the bare window one after the other. The time is
// from starting the process to its first frame on screen; the whole run to its end is
// counted beside it. A single start varies by several milliseconds (threads, the X
// server), so many rounds are taken.
void BM_ProcessStartUpInterleaved(benchmark::State& state) {
    const QString self = QCoreApplication::applicationFilePath();
    SideBySide shown;
    SideBySide whole;
    const char* sides[2] = {"bare", "pageloom"};
    qint64 round = 0;
    for (auto _ : state) {
        double pair = 0;
        for (int k = 0; k < 2; ++k) {
            const SideBySide::Side side = SideBySide::side(round, k);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer clock;
            clock.start();
            child.start(self, {QStringLiteral("--show"), QString::fromLatin1(sides[side])});
            const bool reported = child.waitForReadyRead(10000);
            const double s = clock.nsecsElapsed() / 1e9;
            const bool ended = child.waitForFinished(10000);
            whole.add(side, clock.nsecsElapsed() / 1e9);
            if (!reported || !ended || child.readAll() != "shown\n" || child.exitCode() != 0)
                state.SkipWithError("child failed");
            shown.add(side, s);
            pair += s;
        }
        state.SetIterationTime(pair);
        ++round;
    }
    shown.report(state);
    whole.report(state, "whole_");
}
BENCHMARK(BM_ProcessStartUpInterleaved)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(20);

}  // namespace

int main(int argc, char** argv) {
    const bool child = argc == 3 && QByteArray(argv[1]) == "--show";
    // The crash journals of the windows made here, and of the copies started, stay out of
    // the user's data folder; the copies inherit the folder.
    QTemporaryDir data;
    if (!child) qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // The program's own start, as its main does it.
    if (child && QByteArray(argv[2]) == "pageloom") pageloom::warmUpFontsInBackground();
    QApplication app(argc, argv);
    if (child) return showAndQuit(QString::fromLatin1(argv[2]));
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
