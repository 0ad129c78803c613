// The toolbar pictures as vector drawings, for the build step that records them.
#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

namespace pageloom {

// The object names of the buttons that have a picture.
QStringList toolbarPictureNames();
// Draws the picture of that button filling rect (keeping its 24 by 22 proportions);
// false when it has none.
bool drawToolbarPicture(const QString& name, QPainter& painter, const QRectF& rect);

}  // namespace pageloom
