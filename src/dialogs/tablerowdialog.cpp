// The logic of frmTableRow: a TR element with the horizontal and vertical alignment of its cells.
#include "dialogs/tablerowdialog.h"

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

// Builds the attribute text that ok() puts straight after "<TR". Each part brings its own leading
// space, so either or both may be missing: "Center" and "Middle" give " ALIGN=Center", and "Left"
// with "Middle" gives an empty string.
QString cellAlignment(const QString& horizontal, const QString& vertical) {
    QString attributes;
    if (!horizontal.isEmpty() && horizontal != QLatin1String("Left"))
        attributes += QStringLiteral(" ALIGN=") + horizontal;
    if (!vertical.isEmpty() && vertical != QLatin1String("Middle"))
        attributes += QStringLiteral(" VALIGN=") + vertical;
    return attributes;
}

void TableRowDialog::horizontalClicked(int index) {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || size_t(index) >= kHorizontal.size()) return;
    m_shownHorizontal = index;
    m_horizontal = optionValue(kHorizontal, index);
}

void TableRowDialog::verticalClicked(int index) {
    if (index < 0 || size_t(index) >= kVertical.size()) return;
    m_shownVertical = index;
    m_vertical = optionValue(kVertical, index);
}

void TableRowDialog::ok() {
    const QString close = QStringLiteral("</TR>");
    const QString tag = QStringLiteral("<TR") + cellAlignment(m_horizontal, m_vertical) + '>';
    // The caret goes back over "</TR>", 5 characters, and one line break, which puts it between
    // the two breaks.
    m_snippet =
        TableSnippet{tag + kLineBreak + kLineBreak + close, kLineBreak.size() + close.size()};
    finish(true);
}

}  // namespace pageloom
