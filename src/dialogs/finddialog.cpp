// The logic of frmFind: the modeless Find and Replace dialog.
#include "dialogs/finddialog.h"

namespace pageloom {

void FindDialog::prepare(FindMode mode, const QString& selection) {
    reopen();
    m_mode = mode;
    if (!selection.isEmpty() && !selection.contains(QLatin1Char('\r')) &&
        !selection.contains(QLatin1Char('\n')))
        m_query.text = selection;
}

QString FindDialog::title() const {
    return m_mode == FindMode::Find ? QStringLiteral("Find") : QStringLiteral("Replace");
}

void FindDialog::act(FindAction action) {
    if (canSearch() && m_handler) m_handler(action, m_query);
}

}  // namespace pageloom
