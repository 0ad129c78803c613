// The menu bar of the main window, built from the command registry.
#include "app/menus.h"

#include <QMenu>
#include <QMenuBar>

#include "app/commandregistry.h"

namespace pageloom {

// Walks the flat layout once, with `open` as the stack of menus not yet ended: a Menu line pushes,
// an End line pops, and items and separators go to the innermost menu. Item, Separator and End
// lines must therefore come inside a Menu, since last() and removeLast() need a non-empty list.
BuiltMenus buildMenus(QMenuBar& bar, const CommandRegistry& registry) {
    BuiltMenus built;
    QList<QMenu*> open;
    for (const MenuLine& line : registry.layout()) {
        switch (line.kind) {
            case MenuLine::Menu: {
                const QString caption =
                    registry.menu(line.id) ? registry.menu(line.id)->caption : line.id;
                // A Menu line met while another menu is still open becomes its submenu.
                QMenu* menu = open.isEmpty() ? bar.addMenu(caption) : open.last()->addMenu(caption);
                menu->setObjectName(line.id);
                menu->menuAction()->setObjectName(line.id);
                built.menus.insert(line.id, menu);
                built.actions.insert(line.id, menu->menuAction());
                open << menu;
                break;
            }
            case MenuLine::Item: {
                // An id without a command row still gets an action, captioned with the id and
                // without a shortcut.
                const CommandRow* row = registry.find(line.id);
                QAction* action = open.last()->addAction(row ? row->caption : line.id);
                action->setObjectName(line.id);
                if (row && !row->shortcut.isEmpty())
                    action->setShortcut(QKeySequence(row->shortcut));
                built.actions.insert(line.id, action);
                break;
            }
            case MenuLine::Separator:
                open.last()->addSeparator();
                break;
            case MenuLine::End:
                open.removeLast();
                break;
        }
    }
    return built;
}

}  // namespace pageloom
