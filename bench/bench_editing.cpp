// A tag command and an Undo on a 63999-byte document in the real text area, and stripTags.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "editing/striptags.h"
#include "host/qt/qthost.h"
#include "state/commonoperations.h"

namespace {

// HTML-like lines with an accented letter now and then, cut to exactly `bytes` UTF-8 bytes.
QString pageOf(qsizetype bytes) {
    const QByteArray line =
        "<P>Some text in a <B>paragraph</B> with &amp; entities, caf\xc3\xa9 and more.</P>\r\n";
    QByteArray page;
    while (page.size() + line.size() <= bytes) page += line;
    page += QByteArray(bytes - page.size(), 'x');
    return QString::fromUtf8(page);
}

class LargeDocument {
public:
    LargeDocument() : m_window(m_dir.path()) {
        pageloom::MdiDocumentWindow* w = m_window.host().windows().create();
        w->setCaption(QStringLiteral("bench.html"));
        pageloom::registerWindow(m_window.state(), QStringLiteral("bench.html"),
                                 pageloom::SaveStatus::Saved);
        m_area = &w->textArea();
        m_area->setText(pageOf(63999));
        m_window.render();
    }
    // A word in the middle of the document.
    void selectWord() {
        m_area->setSelStart(m_area->length() / 2);
        m_area->setSelLength(9);
    }
    void run(const char* command) { m_window.run(QString::fromLatin1(command)); }
    qsizetype bytes() const { return m_area->text().toUtf8().size(); }

private:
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
    state.counters["commands"] = benchmark::Counter(4, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WrapThenUndoOn63999Bytes)->Unit(benchmark::kMicrosecond);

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
    ->Arg(1 << 20)->Arg(2 << 20)->Arg(4 << 20)->Arg(6 << 20)->Arg(8 << 20)->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
