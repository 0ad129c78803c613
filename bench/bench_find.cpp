// Find Next and Replace All on a 63999-byte document in the real text area.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "editing/findcommands.h"
#include "editing/undo.h"
#include "host/qt/qthost.h"
#include "state/commonoperations.h"

namespace {

QString pageOf(qsizetype bytes) {
    const QByteArray line = "<P>Some text in a <B>paragraph</B> with caf\xc3\xa9 and more.</P>\r\n";
    QByteArray page;
    while (page.size() + line.size() <= bytes) page += line;
    page += QByteArray(bytes - page.size(), 'x');
    return QString::fromUtf8(page);
}

class Document {
public:
    Document() : m_window(m_dir.path()) {
        pageloom::MdiDocumentWindow* w = m_window.host().windows().create();
        w->setCaption(QStringLiteral("bench.html"));
        pageloom::registerWindow(m_window.state(), QStringLiteral("bench.html"),
                                 pageloom::SaveStatus::Saved);
        m_area = &w->textArea();
        m_area->setText(pageOf(63999));
    }
    pageloom::EditorState& state() { return m_window.state(); }
    pageloom::Host& host() { return m_window.host(); }
    pageloom::ScintillaTextArea& area() { return *m_area; }

private:
    QTemporaryDir m_dir;
    pageloom::MainWindow m_window;
    pageloom::ScintillaTextArea* m_area;
};

// One F3 from the middle: the next "paragraph", wrapping at the end.
void BM_FindNext(benchmark::State& state) {
    Document doc;
    doc.area().setSelStart(doc.area().length() / 2);
    const pageloom::FindQuery query{QStringLiteral("paragraph"), {}, state.range(0) != 0, false, true};
    for (auto _ : state) pageloom::findInDocument(doc.state(), doc.host(), query, true);
    state.SetLabel(state.range(0) ? "match case" : "any case");
}
BENCHMARK(BM_FindNext)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every "<B>" (about 1100 of them) replaced in one change, then undone for the next round.
void BM_ReplaceAll(benchmark::State& state) {
    Document doc;
    const pageloom::FindQuery query{QStringLiteral("<B>"), QStringLiteral("<STRONG>"), false, false, true};
    for (auto _ : state) {
        pageloom::replaceAllMatches(doc.state(), doc.host(), query);
        state.PauseTiming();
        pageloom::undoOrRedo(doc.state(), doc.host());
        state.ResumeTiming();
    }
    state.SetLabel(doc.state().view.hint.toStdString());
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

}  // namespace
