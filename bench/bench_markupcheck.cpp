// Check Markup on a 63999-byte page: the check alone, and the command with its window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "tools/markupcheck.h"

namespace {

// A page of the markup the dialogs write, with links and images to files that exist and
// now and then one that does not, and a fault every twenty lines: `bytes` bytes.
QString pageOf(qsizetype bytes) {
    QByteArray page =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Bench</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=#FFFFFF>\r\n";
    const QByteArray end = "</BODY>\r\n</HTML>\r\n";
    for (int n = 0;; ++n) {
        QByteArray lines =
            "<P>Some <B>text</B> with &amp; and &copy; in a paragraph, <A HREF=\"page" +
            QByteArray::number(n % 25) + ".html\">a link</A>.\r\n" + "<IMG SRC=\"pic" +
            QByteArray::number(n % 20) + ".gif\" ALT=\"x\" WIDTH=10>\r\n" +
            "<TABLE BORDER=1><TR><TD>cell</TD><TD ALIGN=Center>cell</TD></TR></TABLE>\r\n";
        if (n % 20 == 19) lines += "<FONT SIZE=3><I>wrong</B></I></FONT>\r\n";
        if (page.size() + lines.size() + end.size() > bytes) break;
        page += lines;
    }
    page += QByteArray(bytes - page.size() - end.size(), ' ') + end;
    return QString::fromLatin1(page);
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int n = 0; n < 24; ++n) {  // page24 and pic19 are missing
            QFile(dir.filePath(QStringLiteral("page%1.html").arg(n))).open(QIODevice::WriteOnly);
            if (n < 19)
                QFile(dir.filePath(QStringLiteral("pic%1.gif").arg(n))).open(QIODevice::WriteOnly);
        }
        return true;
    }();
    (void)filled;
    return dir;
}

void BM_CheckMarkupOfAFullPage(benchmark::State& state) {
    const QString page = pageOf(63999);
    const QString where = folder().path();
    qsizetype messages = 0;
    for (auto _ : state) {
        const QList<pageloom::MarkupMessage> found = pageloom::checkMarkup(page, where);
        messages = found.size();
        benchmark::DoNotOptimize(messages);
    }
    state.counters["messages"] = double(messages);
    state.counters["bytes"] = double(page.toUtf8().size());
}
BENCHMARK(BM_CheckMarkupOfAFullPage)->Unit(benchmark::kMillisecond);

// The menu command in the shown window: the check, the list filled and painted.
void BM_CheckMarkupCommand(benchmark::State& state) {
    pageloom::MainWindow window(folder().path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qWarning("window not exposed");
    const QString caption = folder().filePath(QStringLiteral("bench.html"));
    pageloom::MdiDocumentWindow* w = window.host().windows().create();
    w->setCaption(caption);
    w->textArea().setText(pageOf(63999));
    QFile(caption).open(QIODevice::WriteOnly);
    pageloom::registerWindow(window.state(), caption, pageloom::SaveStatus::Saved);
    window.render();
    for (auto _ : state) {
        window.run(QStringLiteral("mnuCheckMarkup"));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CheckMarkupCommand)->Unit(benchmark::kMillisecond);

}  // namespace
