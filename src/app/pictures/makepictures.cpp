// Build step: records each toolbar picture as a vector picture file (QPicture), which
// the program replays at any size without parsing or shaping text.
// Usage: pageloom_toolbarpictures OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>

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
        QPicture picture;
        {
            QPainter painter(&picture);
            if (!pageloom::drawToolbarPicture(name, painter, QRectF(0, 0, 24, 22))) return 1;
        }
        picture.setBoundingRect(QRect(0, 0, 24, 22));
        if (!picture.save(out.filePath(name + QStringLiteral(".pic")))) return 1;
    }
    return 0;
}
