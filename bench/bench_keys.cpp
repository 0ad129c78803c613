// Times a typed letter and its Backspace in the middle of 1 KB and 63999-byte documents,
// painted, in Pageloom's shown main window against a bare QScintilla window with the same
// text, lexer, font and line numbers, the two sides in turns; also the painted area per key.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "qt/qthost.h"
#include "sidebyside.h"
#include "state/commonoperations.h"

namespace {

// Adds up the area of every paint of the widget it watches.
class PaintedArea : public QObject {
  public:
    explicit PaintedArea(QWidget* watched) { watched->installEventFilter(this); }
    qint64 pixels = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

void typeAndPaint(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// One side's letter and Backspace, kept apart (no inlining, no merging of the twins) so
// that callgrind can count each side alone (--toggle-collect='*typeOnBare*' or
// '*typeOnPageloom*').
[[gnu::noipa]] void typeOnBare(QWidget* target) {
    typeAndPaint(target, Qt::Key_A, QStringLiteral("a"));
    typeAndPaint(target, Qt::Key_Backspace, {});
}
[[gnu::noipa]] void typeOnPageloom(QWidget* target) {
    typeAndPaint(target, Qt::Key_A, QStringLiteral("a"));
    typeAndPaint(target, Qt::Key_Backspace, {});
}

void BM_TypedKeyAgainstBare(benchmark::State& state) {
    const QString text = pageOf(state.range(0));
    OwnFolders folders;

    QsciScintilla bare;
    bare.setUtf8(true);
    QsciLexerHTML lexer;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer.setDefaultFont(font);
    lexer.setFont(font);
    bare.setLexer(&lexer);
    bare.setMarginType(0, QsciScintilla::NumberMargin);
    bare.setMarginWidth(0, QStringLiteral("00000"));
    bare.setMarginLineNumbers(0, true);
    bare.setText(text);
    bare.resize(640, 453);
    bare.show();

    pageloom::MainWindow window(folders.dir.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bare))
        qWarning("window not exposed");
    pageloom::MdiDocumentWindow* w = window.host().windows().create();
    w->setCaption(QStringLiteral("bench.html"));
    pageloom::registerWindow(window.state(), QStringLiteral("bench.html"),
                             pageloom::SaveStatus::Saved);
    pageloom::ScintillaTextArea& area = w->textArea();
    area.setText(text);
    window.render();
    // The same size as the document's text area, so both paint the same.
    bare.resize(area.size());
    QApplication::processEvents();
    area.setSelStart(area.length() / 2);
    bare.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                       bare.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
    QApplication::processEvents();

    PaintedArea barePaint(bare.viewport());
    PaintedArea ourPaint(area.viewport());
    QWidget* targets[2] = {&bare, &area};
    SideBySide sides;
    QElapsedTimer clock;
    qint64 rounds = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const SideBySide::Side side = SideBySide::side(rounds, k);
            clock.start();
            side == SideBySide::Bare ? typeOnBare(targets[side]) : typeOnPageloom(targets[side]);
            sides.add(side, clock.nsecsElapsed() / 2e9);
        }
        ++rounds;
    }
    sides.report(state, "key_");
    state.counters["bare_pixels_per_key"] = double(barePaint.pixels) / double(2 * rounds);
    state.counters["pageloom_pixels_per_key"] = double(ourPaint.pixels) / double(2 * rounds);
    if (area.text() != text) state.SkipWithError("the text changed");
}
BENCHMARK(BM_TypedKeyAgainstBare)
    ->Arg(1024)
    ->Arg(63999)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
