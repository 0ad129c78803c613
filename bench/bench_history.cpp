// Opening the Links, Images and List dialogs over a history of 10,000 lines until they are
// shown and painted, reading that history, and appending one line to it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include "benchwindow.h"
#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "files/historyfile.h"
#include "qt/formtable.h"
#include "qt/qthost.h"

namespace {

constexpr int kLines = 10000;

QByteArray historyOf(int lines) {
    QByteArray bytes;
    for (int n = 0; n < lines; ++n)
        bytes += "http://www.example.org/pages/section" + QByteArray::number(n) + "/index.html\r\n";
    return bytes;
}

// A program folder holding both history files, and a real host over it.
struct Fixture {
    Fixture() {
        for (const QString& name :
             {pageloom::kUrlHistoryFileName, pageloom::kImageHistoryFileName}) {
            QFile f(QDir(dir.path()).filePath(name));
            if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the history");
            f.write(historyOf(kLines));
        }
        frame.setCentralWidget(mdi);
        frame.resize(640, 453);
        if (!showAndPaint(frame)) qWarning("frame not shown");
    }
    OwnFolders folders;
    QTemporaryDir dir;
    QMainWindow frame;
    QMdiArea* mdi = new QMdiArea;
    pageloom::QtHost host{frame, *mdi, dir.path()};
};

// The logic reads the file; the form fills its list and is shown until it is painted.
void showAndClose(Fixture& f, pageloom::Dialog& dialog, benchmark::State& state) {
    const std::unique_ptr<pageloom::FormBase> form = pageloom::createForm(dialog, &f.frame);
    if (!form) return state.SkipWithError("no form");
    if (!showAndPaint(*form)) state.SkipWithError("the form was not shown");
    form->hide();
}

void BM_OpenLinksDialog(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        pageloom::LinksDialog dialog(f.host, {QStringLiteral("Home"), {}});
        showAndClose(f, dialog, state);
    }
}
BENCHMARK(BM_OpenLinksDialog)->Unit(benchmark::kMillisecond);

void BM_OpenImagesDialog(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        pageloom::ImagesDialog dialog(f.host);
        showAndClose(f, dialog, state);
    }
}
BENCHMARK(BM_OpenImagesDialog)->Unit(benchmark::kMillisecond);

void BM_OpenListDialog(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        pageloom::ListDialog dialog(f.host, {});
        showAndClose(f, dialog, state);
    }
}
BENCHMARK(BM_OpenListDialog)->Unit(benchmark::kMillisecond);

void BM_ReadHistory(benchmark::State& state) {
    Fixture f;
    const QString path = QDir(f.dir.path()).filePath(pageloom::kUrlHistoryFileName);
    for (auto _ : state) benchmark::DoNotOptimize(pageloom::readHistoryFile(path));
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

// One append to a file of 10,000 lines, flushed: it costs the same however long the file.
void BM_AppendOneUrl(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(pageloom::kUrlHistoryFileName);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write");
        f.write(historyOf(kLines));
    }
    pageloom::HistoryAppender appender;
    appender.open(pageloom::readHistoryFile(path));
    for (auto _ : state) appender.append(QStringLiteral("http://www.example.org/new.html"));
}
BENCHMARK(BM_AppendOneUrl)->Unit(benchmark::kMicrosecond);

}  // namespace
