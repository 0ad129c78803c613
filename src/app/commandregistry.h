// The command registry: one row per command, from which menus, toolbar and dispatch are built.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "editing/tagcommands.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// What a control passes with its event: a picked index or the box's text.
struct ControlEvent {
    int index = -1;
    QString text;
};

using Command = std::function<void(EditorState&, Host&, const ControlEvent&)>;

// A command that needs no event data.
inline Command plain(void (*f)(EditorState&, Host&)) {
    return [f](EditorState& s, Host& h, const ControlEvent&) { f(s, h); };
}

enum class NeedsDocument { No, Yes };

struct CommandRow {
    QString id;        // the objectName of the menu item, or of the control for the others
    QString caption;   // the menu caption; empty for a command without a menu item
    QString shortcut;  // as QKeySequence reads it
    QString twin;      // the toolbar button that runs the same command, or empty
    // Yes: the command does nothing while no document is open (the toolbar's guard), and
    // its menu item belongs to the group that only an open document enables.
    NeedsDocument needs = NeedsDocument::No;
    Command run;  // empty when the snippet is the command
    // The toolbar button's place, 1 for the first (the top row left to right, then the
    // bottom row), and its hint on the status strip; 0 for a row without a button. The
    // button is the twin, or the row's own id when it has no twin.
    int slot = 0;
    QString hint;
    // The markup that the command inserts (after the guard), instead of a run.
    const TagSnippet* snippet = nullptr;
    // The Edit item whose enabling the command settles first, as the opening Edit menu
    // would, and then follows: it acts only while that item is enabled. An item that
    // names itself enables itself when it runs, shortcut included.
    QString enabledBy;

    QString button() const { return slot == 0 ? QString() : twin.isEmpty() ? id : twin; }
};

// A menu or submenu of the menu bar: its own entry, and whether an open document enables it.
struct MenuRow {
    QString id;
    QString caption;
    NeedsDocument needs = NeedsDocument::No;
};

// One line of the menu bar's layout: a menu opens a level, an item names a command row,
// a separator, or the end of the innermost open menu.
struct MenuLine {
    enum Kind { Menu, Item, Separator, End } kind;
    QString id;
};

class CommandRegistry {
  public:
    // Checks the rows and the layout: an empty or repeated id or twin, a menu item without
    // a row, a row with a caption but no place, a twin without a slot, a menu item with a
    // slot but no twin, a slot that is repeated or leaves a gap, or a row with both a snippet and a
    // run, is reported by errors(). A row with a snippet gets the run that inserts it.
    CommandRegistry(QList<CommandRow> rows, QList<MenuRow> menus, QList<MenuLine> layout);

    const QList<CommandRow>& rows() const { return m_rows; }
    const QList<MenuLine>& layout() const { return m_layout; }
    // The rows with a toolbar button, in slot order.
    QList<const CommandRow*> toolbar() const;
    const MenuRow* menu(const QString& id) const;
    // The row whose id or twin this is; nullptr for none.
    const CommandRow* find(const QString& id) const;

    // Runs the command of an event, with the guard of a row that needs a document and
    // the enabling of its enabledBy item.
    // False when no row has a command for it.
    bool run(const QString& id, EditorState& state, Host& host,
             const ControlEvent& event = {}) const;

    // The menu items that settle their own enabling when they run, in table order.
    QStringList selfEnablingItems() const;

    // The menu entries that an open document enables, in menu order: each entry that
    // needs a document and does not sit in a menu that already does.
    QStringList documentCommands() const;
    bool isDocumentCommand(const QString& id) const { return m_documentCommands.contains(id); }

    // What is wrong with the rows and the layout; empty when nothing is.
    const QStringList& errors() const { return m_errors; }

  private:
    QList<CommandRow> m_rows;
    QList<MenuRow> m_menus;
    QList<MenuLine> m_layout;
    QHash<QString, int> m_index;  // id and twin to row
    QList<int> m_toolbar;         // rows in slot order
    QStringList m_documentCommandList;
    QSet<QString> m_documentCommands;
    QStringList m_errors;
};

// The program's registry, filled in commandtable.cpp. An error in it stops a debug build
// at start-up and is logged in any other.
const CommandRegistry& commandRegistry();

}  // namespace pageloom
