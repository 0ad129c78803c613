// A tag command, an Undo and a typed key in the real shown window, painting included,
// and stripTags.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "editing/striptags.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace {

// A document in the shown main window, in folders of its own; each command waits for the
// paint it causes.
class LargeDocument {
  public:
    explicit LargeDocument(qsizetype bytes = 63999) : m_window(m_dir.path()) {
        if (!showAndPaint(m_window)) qWarning("window not shown");
        pageloom::MdiDocumentWindow* w = m_window.host().windows().create();
        w->setCaption(QStringLiteral("bench.html"));
        pageloom::registerWindow(m_window.state(), QStringLiteral("bench.html"),
                                 pageloom::SaveStatus::Saved);
        m_area = &w->textArea();
        m_area->setText(pageOf(bytes));
        m_window.render();
        paint();
    }
    // A word in the middle of the document.
    void selectWord() {
        m_area->setSelStart(m_area->length() / 2);
        m_area->setSelLength(9);
        paint();
    }
    void run(const char* command) {
        m_window.run(QString::fromLatin1(command));
        paint();
    }
    // Through the real key path: the text area's key hook, typeKey, the undo record.
    void type(int key, const QString& text, bool painted = true) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_area, &press);
        if (painted) paint();
    }
    qsizetype bytes() const { return m_area->text().toUtf8().size(); }
    bool completionShown() const { return m_area->isCompletionShown(); }
    void caretToEnd() {
        m_area->setSelStart(m_area->length());
        paint();
    }
    void caretToMiddle() {
        m_area->setSelStart(m_area->length() / 2);
        paint();
    }
    static void paint() { QApplication::processEvents(); }

  private:
    OwnFolders m_folders;
    QTemporaryDir m_dir;
    pageloom::MainWindow m_window;
    pageloom::ScintillaTextArea* m_area;
};

void BM_WrapOn63999Bytes(benchmark::State& state) {
    LargeDocument doc;
    state.counters["document bytes"] = double(doc.bytes());
    for (auto _ : state) {
        state.PauseTiming();
        doc.selectWord();
        state.ResumeTiming();
        doc.run("imgBold");
        state.PauseTiming();
        doc.run("mnuUndo");  // back to the same document for the next round
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WrapOn63999Bytes)->Unit(benchmark::kMicrosecond);

void BM_UndoOn63999Bytes(benchmark::State& state) {
    LargeDocument doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.selectWord();
        doc.run("imgBold");
        state.ResumeTiming();
        doc.run("mnuUndo");
    }
}
BENCHMARK(BM_UndoOn63999Bytes)->Unit(benchmark::kMicrosecond);

// Both together with no paused stretches, as a check on the two above.
void BM_WrapThenUndoOn63999Bytes(benchmark::State& state) {
    LargeDocument doc;
    doc.selectWord();
    for (auto _ : state) {
        doc.run("imgBold");
        doc.run("mnuUndo");
        doc.run("mnuUndo");  // redo
        doc.run("mnuUndo");
    }
    state.counters["commands"] =
        benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WrapThenUndoOn63999Bytes)->Unit(benchmark::kMicrosecond);

// One letter typed and taken back with Backspace, so the document keeps its size: the
// cost of a key should not grow with the document.
// The second argument 0 leaves the painting out, to tell the two costs apart.
void BM_TypedKey(benchmark::State& state) {
    LargeDocument doc(state.range(0));
    const bool painted = state.range(1) != 0;
    doc.caretToMiddle();
    state.counters["document bytes"] = double(doc.bytes());
    for (auto _ : state) {
        doc.type(Qt::Key_A, QStringLiteral("a"), painted);
        doc.type(Qt::Key_Backspace, {}, painted);
    }
    LargeDocument::paint();
    state.counters["keys"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TypedKey)
    ->Args({1024, 1})
    ->Args({4096, 1})
    ->Args({16384, 1})
    ->Args({63999, 1})
    ->Args({1024, 0})
    ->Args({63999, 0})
    ->Unit(benchmark::kMicrosecond);

// The completion list at the end of a 64 KB page: from the key that asks for it ("B" after
// "<", or "/" after "<", whose end tag needs the open elements of the whole page) to the
// list shown and painted.
void BM_CompletionList(benchmark::State& state) {
    LargeDocument doc(64 << 10);
    doc.caretToEnd();
    doc.type(Qt::Key_Return, {});
    for (const char c : {'<', 'B', '>'}) doc.type(0, QString(QLatin1Char(c)));  // left open
    const bool endTag = state.range(0) != 0;
    state.counters["document bytes"] = double(doc.bytes());
    for (auto _ : state) {
        state.PauseTiming();
        doc.type(Qt::Key_Less, QStringLiteral("<"));
        state.ResumeTiming();
        if (endTag)
            doc.type(Qt::Key_Slash, QStringLiteral("/"));
        else
            doc.type(Qt::Key_B, QStringLiteral("B"));
        state.PauseTiming();
        if (!doc.completionShown()) state.SkipWithError("no completion list");
        doc.type(Qt::Key_Backspace, {});
        doc.type(Qt::Key_Backspace, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompletionList)->ArgName("endTag")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StripTags(benchmark::State& state) {
    const QString page = pageOf(state.range(0));
    for (auto _ : state) {
        auto stripped = pageloom::stripTags(page);
        benchmark::DoNotOptimize(stripped);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StripTags)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(2 << 20)
    ->Arg(4 << 20)
    ->Arg(6 << 20)
    ->Arg(8 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
