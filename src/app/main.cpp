// The entry: the application and its main window.
#include <QApplication>

#include "app/endingsignals.h"
#include "app/mainwindow.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pageloom"));
    QApplication::setOrganizationName(QStringLiteral("Pageloom"));
    QApplication::setQuitOnLastWindowClosed(false);
    pageloom::MainWindow window;
    pageloom::handleEndingSignals(&window, [&window] {
        window.writeJournalAndLetGo();
#ifdef Q_OS_UNIX
        // At once: unwinding a question that is open could act on its answer.
        ::_exit(0);
#endif
    });
    window.show();
    return app.exec();
}
