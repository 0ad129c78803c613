// The logic of frmHR: a horizontal rule with optional size, width and alignment.
#include "dialogs/ruledialog.h"

namespace pageloom {

void RuleDialog::alignmentClicked(int index) {
    if (index < 0 || size_t(index) >= kAlignments.size()) return;
    m_shownAlignment = index;
    m_alignment = optionValue(kAlignments, index);
}

void RuleDialog::ok() {
    QString tag = QStringLiteral("<HR");
    if (!m_size.isEmpty()) tag += QStringLiteral(" SIZE=") + m_size + m_sizeUnit;
    if (!m_width.isEmpty()) tag += QStringLiteral(" WIDTH=") + m_width + m_widthUnit;
    if (!m_alignment.isEmpty()) tag += QStringLiteral(" ALIGN=") + m_alignment;
    tag += QLatin1Char('>');
    m_tag = tag;
    finish(true);
}

}  // namespace pageloom
