// The pictures on the toolbar buttons, crisp at any size and density.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace pageloom {

// The icon for the toolbar button with this object name, or a null icon if there is none.
QIcon toolbarIcon(const QString& objectName);
// That picture drawn from its recording (what the icon shows at any size), or a null image.
QImage replayToolbarPicture(const QString& objectName, const QSize& devicePixels, qreal scale);

}  // namespace pageloom
