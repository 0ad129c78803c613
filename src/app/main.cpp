// The entry: the application and its main window.
#include <QApplication>

#include "app/mainwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pageloom"));
    QApplication::setOrganizationName(QStringLiteral("Pageloom"));
    QApplication::setQuitOnLastWindowClosed(false);
    pageloom::MainWindow window;
    window.show();
    return app.exec();
}
