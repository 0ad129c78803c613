// The menu bar of the main window, built from the command registry.
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace pageloom {

class CommandRegistry;

struct BuiltMenus {
    QHash<QString, QAction*> actions;  // items and submenus (their menu action) by objectName
    QHash<QString, QMenu*> menus;      // top-level menus and submenus by objectName
};

// Fills the menu bar with every menu, item, shortcut and separator of the registry's
// layout, in order.
BuiltMenus buildMenus(QMenuBar& bar, const CommandRegistry& registry);

}  // namespace pageloom
