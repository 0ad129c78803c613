// Measures the private memory that one, and fifteen, 63999-byte documents add to the
// shown main window, against the same number of bare QScintilla windows holding the same
// text; run each side in a process of its own (--benchmark_filter=Bare, =Pageloom).
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "documents/opendocument.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace {

// Private_Clean + Private_Dirty of the whole process, in bytes.
double privateBytes() {
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    double total = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            total += line.simplified().split(' ').value(1).toDouble() * 1024;
    return total;
}

void report(benchmark::State& state, double before, double after, double base) {
    state.counters["process_MB"] = after / 1e6;
    state.counters["windows_MB"] = (after - base) / 1e6;
    state.counters["per_document_MB"] = (after - before) / 1e6 / double(state.range(0));
}

// The bare side: a main window of its own and one QScintilla window per document, set up
// as the document windows are (UTF-8, HTML lexer, fixed font, line numbers), painted.
void BM_BareDocuments(benchmark::State& state) {
    OwnFolders folders;
    const QString text = pageOf(63999);
    for (auto _ : state) {
        const double base = privateBytes();
        QWidget frame;
        frame.resize(640, 453);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("window not exposed");
        const double before = privateBytes();
        std::vector<std::unique_ptr<QsciScintilla>> windows;
        for (int n = 0; n < state.range(0); ++n) {
            auto w = std::make_unique<QsciScintilla>(&frame);
            w->setUtf8(true);
            auto* lexer = new QsciLexerHTML(w.get());
            lexer->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            w->setLexer(lexer);
            w->setMarginType(0, QsciScintilla::NumberMargin);
            w->setMarginWidth(0, QStringLiteral("00000"));
            w->setText(text);
            w->setGeometry(n * 10, n * 10, 420, 200);
            w->show();
            QApplication::processEvents();
            windows.push_back(std::move(w));
        }
        QApplication::processEvents();
        report(state, before, privateBytes(), base);
    }
}
BENCHMARK(BM_BareDocuments)->Arg(1)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

// Pageloom: document windows made and filled as Open does (without reading a file), in
// the shown main window, painted.
void BM_PageloomDocuments(benchmark::State& state) {
    OwnFolders folders;
    const QString text = pageOf(63999);
    for (auto _ : state) {
        const double base = privateBytes();
        pageloom::MainWindow window(folders.dir.path());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("window not exposed");
        QApplication::processEvents();
        const double before = privateBytes();
        for (int n = 0; n < state.range(0); ++n) {
            pageloom::MdiDocumentWindow* w = window.host().windows().create();
            const QString caption = QStringLiteral("doc%1.html").arg(n);
            w->setCaption(caption);
            w->textArea().setText(text);
            pageloom::registerWindow(window.state(), caption, pageloom::SaveStatus::Saved);
            window.render();
            QApplication::processEvents();
        }
        QApplication::processEvents();
        report(state, before, privateBytes(), base);
    }
}
BENCHMARK(BM_PageloomDocuments)->Arg(1)->Arg(15)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
