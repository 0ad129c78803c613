// Replaying a recorded toolbar picture into an image, shared by the program and by the
// build step that renders the pictures ahead for the usual toolbar size.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "ui/twips.h"

class QPicture;

namespace pageloom {

// A button face is 403 by 375 twips; its picture leaves 5 pixels for the raised border.
inline QSize toolbarButtonFace(int logicalDpiX, int logicalDpiY) {
    return {twipsToPixels(403, logicalDpiX), twipsToPixels(375, logicalDpiY)};
}
inline QSize toolbarPictureSize(int logicalDpiX, int logicalDpiY) {
    return toolbarButtonFace(logicalDpiX, logicalDpiY) - QSize(5, 5);
}

// The picture fills `devicePixels` keeping its 24 by 22 proportions, centred; the image
// carries `scale` as its device pixel ratio.
QImage replayPicture(const QPicture& picture, const QSize& devicePixels, qreal scale);

// Pictures rendered ahead: a little-endian width and height (32 bits each), then the
// rows of premultiplied ARGB32 pixels, packed.
QByteArray encodeRenderedPicture(const QImage& image);
// A null image when the bytes are not such a picture.
QImage decodeRenderedPicture(const char* bytes, qsizetype size, qreal scale);

// Rendered ahead for the usual logical density (96 dpi) at these scales.
constexpr int kRenderedAheadDpi = 96;
constexpr int kRenderedAheadScales[] = {1, 2};

}  // namespace pageloom
