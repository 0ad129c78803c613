/*
 * Turns a recorded toolbar picture into pixels, and moves such pixels to and from a flat run of
 * bytes. replayPicture paints the recording into a transparent image, encodeRenderedPicture writes
 * an image out, and decodeRenderedPicture rebuilds it. The pixel ratio is not among the bytes, so
 * whoever decodes them must pass the scale again.
 */
#include "app/pictures/replaypicture.h"

#include <QPainter>
#include <QPicture>
#include <QtEndian>
#include <algorithm>

namespace pageloom {

QImage replayPicture(const QPicture& picture, const QSize& devicePixels, qreal scale) {
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    // With the ratio set, the painter works in logical units: 48 by 44 device pixels at scale 2
    // give a 24 by 22 rectangle, so s is 1.
    const QRectF rect(0, 0, devicePixels.width() / scale, devicePixels.height() / scale);
    const qreal s = std::min(rect.width() / 24.0, rect.height() / 22.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    painter.scale(s, s);
    painter.translate(-12.0, -11.0);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

QByteArray encodeRenderedPicture(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int rowBytes = image.width() * 4;
    QByteArray bytes(8 + qsizetype(rowBytes) * image.height(), Qt::Uninitialized);
    qToLittleEndian<qint32>(image.width(), bytes.data());
    qToLittleEndian<qint32>(image.height(), bytes.data() + 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            qToLittleEndian<quint32>(row[x], bytes.data() + 8 + y * rowBytes + x * 4);
    }
    return bytes;
}

QImage decodeRenderedPicture(const char* bytes, qsizetype size, qreal scale) {
    if (!bytes || size < 8) return {};
    const qint32 width = qFromLittleEndian<qint32>(bytes);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 4);
    // The exact length keeps the loops below inside the buffer: a 2 by 3 picture must have 8 + 24
    // = 32 bytes.
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024 ||
        size != 8 + qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qFromLittleEndian<quint32>(bytes + 8 + (qsizetype(y) * width + x) * 4);
    }
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace pageloom
