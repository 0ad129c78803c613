// Build step: records each toolbar picture as a vector picture file (QPicture), which
// the program replays at any size without parsing or shaping text, and renders that
// recording ahead at the usual toolbar size for each common scale, so that start-up
// replays nothing.
// Usage: pageloom_toolbarpictures OUTPUT_FOLDER
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>

#include "app/pictures/replaypicture.h"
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
        const QString file = out.filePath(name + QStringLiteral(".pic"));
        if (!picture.save(file)) return 1;
        // From the saved recording, exactly as the program would replay it.
        QPicture saved;
        if (!saved.load(file)) return 1;
        const QSize size =
            pageloom::toolbarPictureSize(pageloom::kRenderedAheadDpi, pageloom::kRenderedAheadDpi);
        for (const int scale : pageloom::kRenderedAheadScales) {
            QFile raw(out.filePath(QStringLiteral("%1@%2.raw").arg(name).arg(scale)));
            const QByteArray bytes = pageloom::encodeRenderedPicture(
                pageloom::replayPicture(saved, size * scale, scale));
            if (!raw.open(QIODevice::WriteOnly) || raw.write(bytes) != bytes.size()) return 1;
        }
    }
    return 0;
}
