// Printing the largest document Open takes (63999 bytes), open in a shown window, to PDF
// through QPrinter.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include "benchwindow.h"
#include "documents/opendocument.h"
#include "printing/printdocument.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace {

// Markup lines, some longer than a printed line, cut to exactly 63999 bytes.
QString largestPage() {
    QString page;
    // The text is plain ASCII, so the size in characters is also the size in bytes; the loop ends
    // only once the limit is reached or passed.
    for (int n = 0; page.size() < pageloom::kLargestOpenedFile; ++n) {
        page += QStringLiteral(
                    "<P ALIGN=CENTER>Paragraph %1 with <B>bold</B> and <I>italic</I> text.</P>\r\n")
                    .arg(n);
        if (n % 10 == 0) page += QString(150, QLatin1Char('x')) + QStringLiteral("\r\n");
    }
    // Keeps two characters free for the line end added below: with a limit of 63999 the cut leaves
    // 63997, and CR and LF bring it back to 63999.
    page.truncate(pageloom::kLargestOpenedFile - 2);
    return page + QStringLiteral("\r\n");
}

void BM_PrintLargestDocumentToPdf(benchmark::State& bench) {
    OwnFolders folders;
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QMainWindow frame;
    auto* mdi = new QMdiArea;
    frame.setCentralWidget(mdi);
    frame.resize(640, 453);
    if (!showAndPaint(frame)) return bench.SkipWithError("frame not shown");
    pageloom::QtHost host(frame, *mdi, dir.path());
    pageloom::EditorState state;
    pageloom::MdiDocumentWindow* window = host.windows().create();
    window->setCaption(QStringLiteral("large.html"));
    pageloom::registerWindow(state, QStringLiteral("large.html"), pageloom::SaveStatus::Saved);
    window->textArea().setText(largestPage());
    // Lets the work queued by the new window and its text run now, outside the timed loop.
    QApplication::processEvents();
    // A reference, so the format and file name below are set on the host's own printer.
    QPrinter& device = host.printer().device();
    device.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("large.pdf"));
    device.setOutputFileName(pdf);
    for (auto _ : bench) pageloom::printDocument(state, host);
    // Read after the loop and so not timed; every round has the same file name, and a missing file
    // would count as 0.
    bench.counters["pdf_bytes"] = double(QFileInfo(pdf).size());
    QDir::setCurrent(previous);
}
BENCHMARK(BM_PrintLargestDocumentToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
