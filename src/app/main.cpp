// The entry: the application and its main window.
#include <QApplication>
#include <QDir>

#include "app/commandline.h"
#include "app/editorinstance.h"
#include "app/endingsignals.h"
#include "app/mainwindow.h"
#include "app/warmup.h"
#include "files/savefile.h"

int main(int argc, char** argv) {
    pageloom::answerHelpOrVersion(argc, argv);
    // A save past a file-size limit must fail as a full disk does, not end every window.
    pageloom::ignoreFileSizeSignal();
    pageloom::warmUpFontsInBackground();
    QApplication app(argc, argv);
    pageloom::warmUpFontListInBackground();
    QApplication::setApplicationName(QStringLiteral("Pageloom"));
    QApplication::setOrganizationName(QStringLiteral("Pageloom"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Before the window, which makes the program's folder current.
    const pageloom::CommandLine line =
        pageloom::readCommandLine(QApplication::arguments(), QDir::currentPath());
    pageloom::EditorInstance instance(line.newInstance);
    if (instance.handOver(line.files)) return 0;

    pageloom::MainWindow window;
    pageloom::endOnSignals(window);
    pageloom::quitAfterFirstFrameIfAsked(window);
    window.show();
    instance.serve(window);
    window.openFiles(line.files);
    return app.exec();
}
