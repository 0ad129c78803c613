// The menu bar of the main window, built from one table.
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace pageloom {

struct BuiltMenus {
    QHash<QString, QAction*> actions;  // items and submenus (their menu action) by objectName
    QHash<QString, QMenu*> menus;      // top-level menus and submenus by objectName
};

// Fills the menu bar with every menu, item, shortcut and separator, in order.
BuiltMenus buildMenus(QMenuBar& bar);

}  // namespace pageloom
