// The logic of frmHeadData: one TH or TD cell, and Next for the following ones.
#include "dialogs/headdatadialog.h"

#include <QStringList>

#include "dialogs/tablerowdialog.h"

namespace pageloom {

// Collects alignment, span, width and wrap settings and turns them into one empty TH or TD
// element. Both next() and ok() build it through buildCell(): next() passes it to the sink and
// leaves the dialog open, while ok() stores it before finishing, so the last cell is read through
// cell() instead of arriving at the sink.
QString HeadDataDialog::windowTitle() const {
    return m_kind == CellKind::Heading ? QStringLiteral("Heading") : QStringLiteral("Data");
}

const QStringList& HeadDataDialog::spanItems() {
    static const QStringList items = {"1", "2", "3", "4", "5", "6", "7"};
    return items;
}

void HeadDataDialog::horizontalClicked(int index) {
    if (index < 0 || size_t(index) >= kHorizontal.size()) return;
    // The shown choice and the written value are kept apart: before a click Left appears chosen
    // while m_horizontal is still empty.
    m_shownHorizontal = index;
    m_horizontal = optionValue(kHorizontal, index);
}

void HeadDataDialog::verticalClicked(int index) {
    if (index < 0 || size_t(index) >= kVertical.size()) return;
    m_shownVertical = index;
    m_vertical = optionValue(kVertical, index);
}

QString HeadDataDialog::buildCell() const {
    QString attributes = cellAlignment(m_horizontal, m_vertical);
    // Spans and width go in as typed, without quotes or a number check: 2 becomes ROWSPAN=2.
    if (!m_rowSpan.isEmpty()) attributes += QStringLiteral(" ROWSPAN=") + m_rowSpan;
    if (!m_colSpan.isEmpty()) attributes += QStringLiteral(" COLSPAN=") + m_colSpan;
    if (!m_width.isEmpty()) attributes += QStringLiteral(" WIDTH=") + m_width;
    if (m_noWrap) attributes += QStringLiteral(" NOWRAP");
    const QString tag = m_kind == CellKind::Heading ? QStringLiteral("TH") : QStringLiteral("TD");
    return '<' + tag + attributes + QStringLiteral("></") + tag + '>';
}

void HeadDataDialog::next() {
    if (m_next) m_next(buildCell());
}

void HeadDataDialog::ok() {
    m_cell = buildCell();
    finish(true);
}

}  // namespace pageloom
