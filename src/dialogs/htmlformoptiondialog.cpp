// The logic of frmFormOption: the OPTION items of a selection list, one per line.
#include "dialogs/htmlformoptiondialog.h"

#include "core/markup.h"

namespace pageloom {

// Writes OPTION items one at a time through line(), which both next() and ok() use. An empty item
// makes next() show a message; otherwise it inserts and clears both boxes for another. ok()
// finishes first, then inserts the item that is left, if there is one.
HtmlFormOptionDialog::HtmlFormOptionDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

QString HtmlFormOptionDialog::line(const QString& item, const QString& value, Indent indent) {
    QString tag =
        indent == Indent::ListIndent ? QStringLiteral("   <OPTION") : QStringLiteral("<OPTION");
    // An empty value leaves the attribute out altogether.
    if (!value.isEmpty()) tag += QStringLiteral(" VALUE=") + betweenQuoteMarks(value);
    return tag + QLatin1Char('>') + item + kLineBreak;
}

void HtmlFormOptionDialog::next() {
    if (m_item.isEmpty()) {
        m_host.messageBox(kOptionMissing, MessageStyle::Warning, kOptionMissingTitle);
        return;
    }
    m_insert({line(m_item, m_value, Indent::None), 0});
    m_item.clear();
    m_value.clear();
}

void HtmlFormOptionDialog::ok() {
    finish(true);
    if (!m_item.isEmpty()) m_insert({line(m_item, m_value, Indent::ListIndent), 0});
}

}  // namespace pageloom
