// The entry: the application and its main window.
#include <QApplication>

#include "app/endingsignals.h"
#include "app/mainwindow.h"
#include "app/warmup.h"
#include "files/savefile.h"

int main(int argc, char** argv) {
    // A save past a file-size limit must fail as a full disk does, not end every window.
    pageloom::ignoreFileSizeSignal();
    pageloom::warmUpFontsInBackground();
    QApplication app(argc, argv);
    pageloom::warmUpFontListInBackground();
    QApplication::setApplicationName(QStringLiteral("Pageloom"));
    QApplication::setOrganizationName(QStringLiteral("Pageloom"));
    QApplication::setQuitOnLastWindowClosed(false);
    pageloom::MainWindow window;
    pageloom::endOnSignals(window);
    pageloom::quitAfterFirstFrameIfAsked(window);
    window.show();
    return app.exec();
}
