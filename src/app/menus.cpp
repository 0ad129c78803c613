// The menu bar of the main window, built from one table.
#include "app/menus.h"

#include <QMenu>
#include <QMenuBar>

namespace pageloom {

namespace {

// One line of the table: a menu opens a level, an item sits in it, "-" is a separator,
// and an empty name closes a submenu.
struct MenuLine {
    enum Kind { Menu, Item, Separator, End } kind;
    const char* name = "";
    const char* caption = "";
    const char* shortcut = "";
};

constexpr MenuLine M(const char* n, const char* c) { return {MenuLine::Menu, n, c, ""}; }
constexpr MenuLine I(const char* n, const char* c, const char* k = "") {
    return {MenuLine::Item, n, c, k};
}
constexpr MenuLine S{MenuLine::Separator};
constexpr MenuLine E{MenuLine::End};

const MenuLine kMenus[] = {
    M("mnuFile", "&File"),
    I("mnuNew", "&New", "Ctrl+N"), I("mnuOpen", "&Open", "Ctrl+O"), I("mnuClose", "&Close"), S,
    I("mnuSave", "&Save", "Ctrl+S"), I("mnuSaveAs", "Save &As...", "Ctrl+A"), S,
    I("mnuPageSetup", "Page Set&up..."), I("mnuPrint", "&Print...", "Ctrl+P"), S,
    I("mnuExit", "E&xit"), E,
    M("mnuEdit", "&Edit"),
    I("mnuUndo", "&Undo", "Ctrl+Z"), S, I("mnuCut", "Cu&t", "Ctrl+X"),
    I("mnuCopy", "&Copy", "Ctrl+C"), I("mnuPaste", "&Paste", "Ctrl+V"), S,
    I("mnuDelete", "&Delete", "Ctrl+D"), E,
    M("mnuInsert", "&Insert"),
    I("mnuComments", "&Comments"), I("mnuTitle", "Ti&tles"),
    M("mnuHeader", "&Heading"),
    I("mnuH1", "H1", "Ctrl+F1"), I("mnuH2", "H2", "Ctrl+F2"), I("mnuH3", "H3", "Ctrl+F3"),
    I("mnuH4", "H4", "Ctrl+F4"), I("mnuH5", "H5", "Ctrl+F5"), I("mnuH6", "H6", "Ctrl+F6"), E,
    S, I("mnuList", "&List", "Ctrl+L"), I("mnuForms", "&Forms", "Ctrl+F"),
    I("mnuTable", "&Table", "Ctrl+T"), I("mnuLink", "Lin&k", "Ctrl+K"),
    I("mnuImage", "&Image", "Ctrl+I"), S, I("mnuAllTags", "&All Tags"),
    I("mnuCharEntities", "&Special Character"), E,
    M("mnuFormat", "&Format"),
    I("mnuBodyColor", "&Body Color"), I("mnuRuleLine", "&Horizon Line"),
    I("mnuLineBreak", "Line &Break"), I("mnuCenter", "&Center"), I("mnuUnderLine", "&Under LIne"),
    M("mnuCharFormat", "Character &Format"),
    I("mnuBold", "&Bold"), I("mnuItalic", "&Italic"), I("mnuEmphasis", "&Emphasis"),
    I("mnuStronger", "&Stronger Emphasis"), I("mnuCode", "&Courier"),
    I("mnuSample", "&Sample Text"), I("mnuDefinition", "&Definition of a term"),
    I("mnuCite", "Cit&ation"), I("mnuTypeWriter", "&Typewriter font"), E,
    M("mnuFontSize", "Font &Size"),
    I("mnuSize1", "Size &1"), I("mnuSize2", "Size &2"), I("mnuSize3", "Size &3"),
    I("mnuSize4", "Size &4"), I("mnuSize5", "Size &5"), I("mnuSize6", "Size &6"),
    I("mnuSize7", "Size &7"), E,
    M("mnuOtherElement", "&Other Element"),
    I("mnuAddress", "&Address"), I("mnuBlockQuote", "Block &Quote"), I("mnuBlink", "&Blink"),
    I("mnuWrap", "&Wrap"), I("mnuNotWrap", "&Not Wrap"), E, E,
    M("mnuSpecial", "&Special"),
    I("mnuPublish", "&Publish Document"), I("mnuBrowse", "&Browse Home page"), S,
    I("mnuConfig", "&Configuration"), E,
    M("mnuWindow", "&Window"),
    I("mnuCascade", "&Cascade", "Shift+F5"), I("mnuTile", "&Tile", "Shift+F4"),
    I("mnuIcons", "&Arrange Icons"), E,
    M("mnuHelp", "&Help"),
    I("mnuContents", "&Contents"), S, I("mnuAbout", "&About Pageloom"), E,
};

}  // namespace

BuiltMenus buildMenus(QMenuBar& bar) {
    BuiltMenus built;
    QList<QMenu*> open;
    for (const MenuLine& line : kMenus) {
        switch (line.kind) {
            case MenuLine::Menu: {
                QMenu* menu = open.isEmpty() ? bar.addMenu(QString::fromUtf8(line.caption))
                                             : open.last()->addMenu(QString::fromUtf8(line.caption));
                menu->setObjectName(QString::fromLatin1(line.name));
                menu->menuAction()->setObjectName(QString::fromLatin1(line.name));
                built.menus.insert(menu->objectName(), menu);
                built.actions.insert(menu->objectName(), menu->menuAction());
                open << menu;
                break;
            }
            case MenuLine::Item: {
                QAction* action = open.last()->addAction(QString::fromUtf8(line.caption));
                action->setObjectName(QString::fromLatin1(line.name));
                if (*line.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(line.shortcut)));
                built.actions.insert(action->objectName(), action);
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
