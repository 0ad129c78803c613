// Opening the largest file Open takes (63999 bytes) into a real window, and saving it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "host/qt/qthost.h"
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
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qWarning("frame not exposed");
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
        QApplication::processEvents();
    }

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
        if (f.editor.openCount() != 1 || f.host.messages) state.SkipWithError("the file did not open");
        f.closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargestFile)->Unit(benchmark::kMillisecond);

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
