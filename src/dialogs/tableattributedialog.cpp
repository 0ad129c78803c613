// The logic of frmTableAttribute: the TABLE start tag with border, spacing, padding, width.
#include "dialogs/tableattributedialog.h"

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

const QStringList& TableAttributeDialog::amountItems() {
    static const QStringList items = {"1", "2", "3", "4", "5", "6", "7"};
    return items;
}

void TableAttributeDialog::borderClicked(bool checked) {
    m_borderChecked = checked;
    m_border = checked ? QStringLiteral("1") : QString();
}

void TableAttributeDialog::borderChanged(const QString& text) {
    m_borderBox = text;
    m_border = text;
}

void TableAttributeDialog::ok() {
    // An empty border value is still written while Border is checked.
    QString tag =
        m_borderChecked ? QStringLiteral("<TABLE BORDER=") + m_border : QStringLiteral("<TABLE");
    if (!m_spacing.isEmpty()) tag += QStringLiteral(" CELLSPACING=") + m_spacing;
    if (!m_padding.isEmpty()) tag += QStringLiteral(" CELLPADDING=") + m_padding;
    if (!m_width.isEmpty()) tag += QStringLiteral(" WIDTH=") + m_width;
    tag += QLatin1Char('>');
    const QString close = QStringLiteral("</TABLE>");
    m_snippet =
        TableSnippet{tag + kLineBreak + kLineBreak + close, kLineBreak.size() + close.size()};
    finish(true);
}

}  // namespace pageloom
