// The command registry: one row per command, from which menus, toolbar and dispatch are built.
#include "app/commandregistry.h"

#include <QSet>
#include <algorithm>

#include "editing/editcommands.h"

namespace pageloom {

// Mistakes in the tables are gathered in m_errors and the work goes on, so one construction can
// report several of them.
CommandRegistry::CommandRegistry(QList<CommandRow> rows, QList<MenuRow> menus,
                                 QList<MenuLine> layout)
    : m_rows(std::move(rows)), m_menus(std::move(menus)), m_layout(std::move(layout)) {
    // Ids and twins share one index, so a name may occur once across both. On a clash the earlier
    // row keeps the name. The void() after the comma makes these returns agree with a lambda that
    // returns nothing.
    auto claim = [this](const QString& id, int row) {
        if (id.isEmpty()) return m_errors << QStringLiteral("row %1 has no id").arg(row), void();
        if (m_index.contains(id))
            return m_errors << QStringLiteral("%1 is used twice").arg(id), void();
        m_index.insert(id, row);
    };
    for (int i = 0; i < m_rows.size(); ++i) {
        CommandRow& row = m_rows[i];
        claim(row.id, i);
        if (!row.twin.isEmpty()) claim(row.twin, i);
        if (!row.twin.isEmpty() && row.slot == 0)
            m_errors << QStringLiteral("%1 has no toolbar slot").arg(row.twin);
        // A menu item's button is its twin: it may not take the item's own name.
        if (row.slot != 0 && row.twin.isEmpty() && !row.caption.isEmpty())
            m_errors << QStringLiteral("%1 has a toolbar slot but no button").arg(row.id);
        if (row.snippet && row.run) {
            m_errors << QStringLiteral("%1 has both a snippet and a run").arg(row.id);
        } else if (row.snippet) {
            // The lambda keeps the pointer, not a copy of the snippet, so the snippet must outlive
            // the registry. With run filled in here, dispatch needs no case of its own for
            // snippets.
            const TagSnippet* snippet = row.snippet;
            row.run = [snippet](EditorState& s, Host& h, const ControlEvent&) {
                applyTagSnippet(s, h, *snippet);
            };
        }
    }
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].slot != 0) m_toolbar << i;
    // After sorting, the slots must read 1, 2, 3 and so on. Slots 1, 2, 4 and slots 1, 2, 2 both
    // fail at the third place, so this one check finds gaps and duplicates.
    std::stable_sort(m_toolbar.begin(), m_toolbar.end(),
                     [this](int a, int b) { return m_rows[a].slot < m_rows[b].slot; });
    for (int i = 0; i < m_toolbar.size(); ++i)
        if (m_rows[m_toolbar[i]].slot != i + 1)
            m_errors << QStringLiteral("toolbar slot %1 goes to %2")
                            .arg(i + 1)
                            .arg(m_rows[m_toolbar[i]].button());

    // Walk the layout: every item names a row, every menu a menu row; a menu that an open
    // document enables takes the whole of its submenu with it.
    QSet<QString> placed;
    // A stack with one entry per open menu, true when that menu or one around it needs a document.
    QList<bool> openNeeds;
    for (const MenuLine& line : m_layout) {
        const bool inside = !openNeeds.isEmpty() && openNeeds.last();
        switch (line.kind) {
            case MenuLine::Menu: {
                const MenuRow* m = menu(line.id);
                if (!m) {
                    m_errors << QStringLiteral("menu %1 has no row").arg(line.id);
                    // Pushed even for an unknown menu, so that its End line removes this entry and
                    // not that of the menu around it.
                    openNeeds << inside;
                    break;
                }
                const bool needs = m->needs == NeedsDocument::Yes;
                // Only the outermost menu is listed: if it needs a document, neither a submenu nor
                // an item in it is added again.
                if (needs && !inside) m_documentCommandList << m->id;
                openNeeds << (inside || needs);
                break;
            }
            case MenuLine::Item: {
                const CommandRow* row = find(line.id);
                // find also answers to a twin, so the id is compared as well: a layout line must
                // name the menu item, not its button.
                if (!row || row->id != line.id) {
                    m_errors << QStringLiteral("menu item %1 has no row").arg(line.id);
                } else if (placed.contains(line.id)) {
                    m_errors << QStringLiteral("menu item %1 is placed twice").arg(line.id);
                } else if (row->needs == NeedsDocument::Yes && !inside) {
                    m_documentCommandList << row->id;
                }
                placed << line.id;
                break;
            }
            case MenuLine::Separator:
                break;
            case MenuLine::End:
                if (openNeeds.isEmpty())
                    m_errors << QStringLiteral("menu layout ends a menu twice");
                else
                    openNeeds.removeLast();
                break;
        }
    }
    if (!openNeeds.isEmpty()) m_errors << QStringLiteral("menu layout leaves a menu open");
    // The reverse check: the walk caught items without a row, this catches rows with a caption
    // that no layout line placed.
    for (const CommandRow& row : m_rows)
        if (!row.caption.isEmpty() && !placed.contains(row.id))
            m_errors << QStringLiteral("%1 has a caption but no place in the menus").arg(row.id);
    // The same ids twice: the list keeps the order of the layout, the set has none.
    m_documentCommands = QSet<QString>(m_documentCommandList.begin(), m_documentCommandList.end());
}

const MenuRow* CommandRegistry::menu(const QString& id) const {
    for (const MenuRow& m : m_menus)
        if (m.id == id) return &m;
    return nullptr;
}

// Takes an id or a twin, and both lead to the same row. The pointer goes into m_rows, so it must
// not be kept longer than the registry.
const CommandRow* CommandRegistry::find(const QString& id) const {
    const auto it = m_index.constFind(id);
    return it == m_index.constEnd() ? nullptr : &m_rows[*it];
}

// False means that no such command exists or that it has nothing to run. A known command that is
// unavailable now returns true without running, so a caller can tell the two apart.
bool CommandRegistry::run(const QString& id, EditorState& state, Host& host,
                          const ControlEvent& event) const {
    const CommandRow* row = find(id);
    if (!row || !row->run) return false;
    if (row->needs == NeedsDocument::Yes && !state.isActive()) return true;
    // enabledBy may name another item, whose state then decides for this row; it is asked at the
    // moment of the call.
    if (!row->enabledBy.isEmpty() && !editItemEnabledNow(state, host, row->enabledBy)) return true;
    row->run(state, host, event);
    return true;
}

QList<const CommandRow*> CommandRegistry::toolbar() const {
    QList<const CommandRow*> rows;
    for (int i : m_toolbar) rows << &m_rows[i];
    return rows;
}

// Leaves out rows whose enabledBy names a different item, as well as rows without a caption.
QStringList CommandRegistry::selfEnablingItems() const {
    QStringList items;
    for (const CommandRow& row : m_rows)
        if (!row.caption.isEmpty() && row.enabledBy == row.id) items << row.id;
    return items;
}

QStringList CommandRegistry::documentCommands() const { return m_documentCommandList; }

}  // namespace pageloom
