// A program killed by the recovery tests: the real main window with one unsaved document
// and a name in its settings.
// Usage: journalchild PROGRAM_DIRECTORY JOURNAL_DELAY_MS; prints "ready" once typed into.
#include <QApplication>
#include <cstdio>

#include "app/endingsignals.h"
#include "app/mainwindow.h"
#include "journaltext.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pageloom"));
    QApplication::setOrganizationName(QStringLiteral("Pageloom"));
    pageloom::MainWindow window(QString::fromLocal8Bit(argv[1]));
    window.setJournalDelay(std::atoi(argv[2]));
    pageloom::endOnSignals(window);
    window.show();
    pageloom::DocumentWindow* document = window.host().windows().create();
    document->setCaption(QStringLiteral("Untitle1.html"));
    document->textArea().setText(pageloom::journalTestText());
    pageloom::registerWindow(window.state(), document->caption(), pageloom::SaveStatus::Unsaved);
    window.state().settings.name = QStringLiteral("Signalled");  // typed in this run
    window.render();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
