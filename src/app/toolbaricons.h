// The pictures on the toolbar buttons, crisp at any size and density.
#pragma once

#include <QIcon>
#include <QString>

namespace pageloom {

// The icon for the toolbar button with this object name, or a null icon if there is none.
QIcon toolbarIcon(const QString& objectName);

}  // namespace pageloom
