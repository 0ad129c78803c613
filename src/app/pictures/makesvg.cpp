// Build step: writes each toolbar picture as an SVG file and a resource list naming them.
// Usage: pageloom_toolbarsvg OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "app/pictures/toolbarpictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: %s OUTPUT_FOLDER", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) return 1;
    QStringList names = pageloom::toolbarPictureNames();
    names.sort();
    for (const QString& name : names) {
        QSvgGenerator svg;
        svg.setFileName(out.filePath(name + QStringLiteral(".svg")));
        svg.setSize(QSize(24, 22));
        svg.setViewBox(QRectF(0, 0, 24, 22));
        svg.setTitle(name);
        QPainter painter(&svg);
        if (!pageloom::drawToolbarPicture(name, painter, QRectF(0, 0, 24, 22))) return 1;
    }
    return 0;
}
