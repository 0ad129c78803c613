// Times one F3 from the middle of a 63999-byte document, and Replace All over 1 KB to 64 KB
// with 20 to 63999 matches, each in the shown main window up to the paint it causes.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "editing/findcommands.h"
#include "editing/undo.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace {

// `bytes` UTF-8 bytes of markup holding `matches` copies of "<B>" spread evenly.
QString pageWith(qsizetype bytes, qsizetype matches) {
    const QByteArray line = "<P>Some text in a paragraph with caf\xc3\xa9 and more.</P>\r\n";
    QByteArray page;
    while (page.size() + line.size() <= bytes) page += line;
    page += QByteArray(bytes - page.size(), 'x');
    const qsizetype step = matches ? bytes / matches : 0;
    for (qsizetype n = 0; n < matches; ++n) {
        qsizetype at = n * step;
        while (page[at] & 0x80) ++at;  // never inside a character
        page.replace(at, 3, "<B>");
    }
    return QString::fromUtf8(page);
}

// Folders of its own for the settings and the journal, set before the window reads them.
// A document in the shown main window.
class Document {
  public:
    explicit Document(const QString& text) : m_window(m_folders.dir.path()) {
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window)) qWarning("window not exposed");
        pageloom::MdiDocumentWindow* w = m_window.host().windows().create();
        w->setCaption(QStringLiteral("bench.html"));
        pageloom::registerWindow(m_window.state(), QStringLiteral("bench.html"),
                                 pageloom::SaveStatus::Saved);
        m_area = &w->textArea();
        m_area->setText(text);
        paint();
    }
    pageloom::EditorState& state() { return m_window.state(); }
    pageloom::Host& host() { return m_window.host(); }
    pageloom::ScintillaTextArea& area() { return *m_area; }
    // What the window shows after a command: the redrawn strip and the painted text.
    void paint() {
        m_window.render();
        QApplication::processEvents();
    }

  private:
    OwnFolders m_folders;
    pageloom::MainWindow m_window;
    pageloom::ScintillaTextArea* m_area;
};

// Kept out of line so that callgrind can count it alone (--toggle-collect).
[[gnu::noinline]] void replaceAllAndPaint(Document& doc, const pageloom::FindQuery& query) {
    pageloom::replaceAllMatches(doc.state(), doc.host(), query);
    doc.paint();
}

[[gnu::noinline]] void findNextAndPaint(Document& doc, const pageloom::FindQuery& query) {
    pageloom::findInDocument(doc.state(), doc.host(), query, true);
    doc.paint();
}

// One F3 from the middle: the next "paragraph" after the caret, each round from the middle.
void BM_FindNext(benchmark::State& state) {
    Document doc(pageWith(63999, 0));
    const pageloom::FindQuery query{
        QStringLiteral("paragraph"), {}, state.range(0) != 0, false, true};
    const qsizetype middle = doc.area().length() / 2;
    for (auto _ : state) {
        state.PauseTiming();
        doc.area().setSelStart(middle);
        doc.paint();
        state.ResumeTiming();
        findNextAndPaint(doc, query);
    }
    if (doc.area().selStart() < middle) state.SkipWithError("the match is not after the middle");
    state.SetLabel(state.range(0) ? "match case" : "any case");
}
BENCHMARK(BM_FindNext)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Replace All as one change, undone (untimed) for the next round; per_match is the time
// divided by the matches, which should stay flat as they grow.
void runReplaceAll(benchmark::State& state, const QString& text, const pageloom::FindQuery& query) {
    Document doc(text);
    const qsizetype matches = text.count(query.text, Qt::CaseInsensitive);
    for (auto _ : state) {
        replaceAllAndPaint(doc, query);
        state.PauseTiming();
        pageloom::undoOrRedo(doc.state(), doc.host());
        doc.paint();
        state.ResumeTiming();
    }
    state.counters["matches"] = double(matches);
    state.counters["per_match"] =
        benchmark::Counter(double(matches), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
    if (doc.area().text() != text) state.SkipWithError("Undo did not restore the text");
    state.SetLabel(doc.state().view.hint.left(40).toStdString());
}

// "<B>" to "<STRONG>": arguments are the document's bytes and the number of matches.
void BM_ReplaceAll(benchmark::State& state) {
    runReplaceAll(state, pageWith(state.range(0), state.range(1)),
                  {QStringLiteral("<B>"), QStringLiteral("<STRONG>"), false, false, true});
}
BENCHMARK(BM_ReplaceAll)
    ->Args({1024, 20})
    ->Args({63999, 1254})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Nothing but matches: 21333 "<B>" in 63999 bytes, one line of 170664 once replaced.
void BM_ReplaceAllDense(benchmark::State& state) {
    runReplaceAll(state, QStringLiteral("<B>").repeated(21333),
                  {QStringLiteral("<B>"), QStringLiteral("<STRONG>"), false, false, true});
}
BENCHMARK(BM_ReplaceAllDense)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every character a match: 63999 "a" become "bb" (the text grows past what Open takes).
void BM_ReplaceAllEveryCharacter(benchmark::State& state) {
    runReplaceAll(state, QString(63999, QLatin1Char('a')),
                  {QStringLiteral("a"), QStringLiteral("bb"), false, false, true});
}
BENCHMARK(BM_ReplaceAllEveryCharacter)->Unit(benchmark::kMillisecond)->UseRealTime();

// A case-blind search beyond ASCII, which Scintilla's own search cannot do: 31999 "é" in
// 63999 bytes, found as "É".
void BM_ReplaceAllCaseBlindBeyondAscii(benchmark::State& state) {
    runReplaceAll(state, QString(31999, QChar(0xe9)) + QLatin1Char('x'),
                  {QString(QChar(0xc9)), QStringLiteral("e"), false, false, true});
}
BENCHMARK(BM_ReplaceAllCaseBlindBeyondAscii)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the dense case: a bare QScintilla window (UTF-8, the HTML lexer) shown
// with the text Replace All leaves, set and painted. Laying out that one long line is
// most of the cost on both sides.
void BM_BareShowsTheDenseResult(benchmark::State& state) {
    OwnFolders folders;
    QsciScintilla bare;
    bare.setUtf8(true);
    QsciLexerHTML lexer;
    bare.setLexer(&lexer);
    bare.resize(640, 400);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) qWarning("window not exposed");
    const QByteArray before = QByteArrayLiteral("<B>").repeated(21333);
    const QByteArray after = QByteArrayLiteral("<STRONG>").repeated(21333);
    for (auto _ : state) {
        bare.SendScintilla(QsciScintillaBase::SCI_SETTEXT, after.constData());
        bare.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(after.size()));
        QApplication::processEvents();
        state.PauseTiming();
        bare.SendScintilla(QsciScintillaBase::SCI_SETTEXT, before.constData());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareShowsTheDenseResult)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
