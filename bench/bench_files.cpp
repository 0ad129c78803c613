// Opening the largest file Open takes (63999 bytes) into a shown window until it is
// painted, beside a bare Scintilla doing the same, and saving it.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "benchwindow.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "qt/qthost.h"
#include "sidebyside.h"
#include "state/commonoperations.h"

namespace {

// The Qt host whose Open dialog picks the prepared file at once; a message box would
// wait for a click, so messages are only counted.
class PickingHost : public pageloom::QtHost {
  public:
    using QtHost::QtHost;
    std::optional<QString> openFileDialog(const pageloom::FileDialogRequest&) override {
        return file;
    }
    pageloom::Answer messageBox(const QString&, pageloom::MessageStyle, const QString&) override {
        ++messages;
        return pageloom::Answer::Ok;
    }
    QString file;
    int messages = 0;
};

// Markup lines with a few non-ASCII letters, cut to exactly 63999 bytes.
QByteArray largestPage() {
    QByteArray page;
    for (int n = 0; page.size() < pageloom::kLargestOpenedFile; ++n)
        page += "<P ALIGN=CENTER>Paragraph " + QByteArray::number(n) +
                " with <B>bold</B>, <I>italic</I> and caf\xC3\xA9 text.</P>\r\n";
    page.truncate(pageloom::kLargestOpenedFile - 2);
    return page + "\r\n";
}

struct Frame {
    Frame() {
        frame.setCentralWidget(mdi);
        frame.resize(640, 453);
        if (!showAndPaint(frame)) qWarning("frame not shown");
        QFile f(QDir(dir.path()).filePath("large.html"));
        if (!f.open(QIODevice::WriteOnly) || f.write(largestPage()) != pageloom::kLargestOpenedFile)
            qFatal("cannot write the page");
        host.file = f.fileName();
    }
    void closeAll() {
        while (pageloom::DocumentWindow* w = host.windows().active()) {
            pageloom::unregisterWindow(editor, w->caption());
            host.windows().destroy(w);
        }
        freeClosed();
    }
    // A closed window deletes itself later, which processEvents() outside an event loop
    // never gets to: the deletions are run here.
    void freeClosed() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool allFreed() const { return frame.findChildren<QsciScintilla*>().isEmpty(); }

    OwnFolders folders;
    QTemporaryDir dir;
    QMainWindow frame;
    QMdiArea* mdi = new QMdiArea;
    pageloom::EditorState editor;
    PickingHost host{frame, *mdi, dir.path()};
};

void BM_OpenLargestFile(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        pageloom::openDocument(f.editor, f.host);
        QApplication::processEvents();  // laid out and painted
        state.PauseTiming();
        if (f.editor.openCount() != 1 || f.host.messages)
            state.SkipWithError("the file did not open");
        f.closeAll();
        if (!f.allFreed()) state.SkipWithError("a closed window is still alive");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargestFile)->Unit(benchmark::kMillisecond);

// What the least program pays for the same: a new MDI child with a Scintilla that
// highlights HTML, the file's bytes read and put in, laid out and painted.
void openBare(QMdiArea& mdi, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the page");
    const QByteArray bytes = file.readAll();
    auto* text = new QsciScintilla;
    text->setUtf8(true);
    text->setLexer(new QsciLexerHTML(text));
    text->setMarginLineNumbers(0, true);
    text->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, bytes.size(), bytes.constData());
    QMdiSubWindow* sub = mdi.addSubWindow(text);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(480, 340);
    sub->show();
    text->setFocus();
}

void BM_BareOpenLargestFile(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        openBare(*f.mdi, f.host.file);
        QApplication::processEvents();
        state.PauseTiming();
        f.mdi->closeAllSubWindows();
        f.freeClosed();
        if (!f.allFreed()) state.SkipWithError("a closed window is still alive");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareOpenLargestFile)->Unit(benchmark::kMillisecond);

// Both in one loop, one after the other.
void BM_OpenLargestFileInterleaved(benchmark::State& state) {
    Frame f;
    SideBySide opened;
    qint64 round = 0;
    for (auto _ : state) {
        double pair = 0;
        for (int k = 0; k < 2; ++k) {
            const SideBySide::Side side = SideBySide::side(round, k);
            QElapsedTimer clock;
            clock.start();
            if (side == SideBySide::Bare)
                openBare(*f.mdi, f.host.file);
            else
                pageloom::openDocument(f.editor, f.host);
            QApplication::processEvents();
            const double s = clock.nsecsElapsed() / 1e9;
            opened.add(side, s);
            pair += s;
            if (side == SideBySide::Bare)
                f.mdi->closeAllSubWindows();
            else
                f.closeAll();
            f.freeClosed();
            if (!f.allFreed()) return state.SkipWithError("a closed window is still alive");
        }
        state.SetIterationTime(pair);
        ++round;
    }
    if (f.host.messages) state.SkipWithError("the file did not open");
    opened.report(state);
}
BENCHMARK(BM_OpenLargestFileInterleaved)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);

// The whole write: encoding, the temporary file, its sync to disk and the rename.
void BM_SaveLargestFile(benchmark::State& state) {
    Frame f;
    pageloom::openDocument(f.editor, f.host);
    QApplication::processEvents();
    for (auto _ : state) {
        pageloom::saveDocument(f.editor, f.host);
        if (f.editor.view.saveStatus != pageloom::SaveStatus::Saved || f.host.messages)
            state.SkipWithError("the save failed");
    }
    if (QFileInfo(f.host.file).size() != pageloom::kLargestOpenedFile)
        state.SkipWithError("the saved file changed size");
    f.closeAll();
}
BENCHMARK(BM_SaveLargestFile)->Unit(benchmark::kMillisecond);

}  // namespace
