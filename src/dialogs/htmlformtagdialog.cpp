// The logic of frmFormAttribute: the FORM tag with its action, method and encoding.
#include "dialogs/htmlformtagdialog.h"

#include "core/markup.h"

namespace pageloom {

// Builds a FORM element around an empty line from an action, a method and an optional encoding.
// ok() stops at an empty action; otherwise it finishes the dialog and then hands the result of
// snippet() to the sink.
HtmlFormTagDialog::HtmlFormTagDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

const QStringList& HtmlFormTagDialog::enctypeItems() {
    static const QStringList items = {QStringLiteral("application/x-www-form-urlencoded")};
    return items;
}

HtmlFormSnippet HtmlFormTagDialog::snippet(const QString& action, const QString& method,
                                           const QString& enctype) {
    QString tag = QStringLiteral("<FORM METHOD=") + method + QStringLiteral(" ACTION=") +
                  betweenQuoteMarks(action);
    if (!enctype.isEmpty()) tag += QStringLiteral(" ENCTYPE=") + enctype;
    // The caret offset is the length of this tail, so text added to it must stay after the empty
    // line.
    const QString end = kLineBreak + QStringLiteral("</FORM>");
    return {tag + QLatin1Char('>') + kLineBreak + end, end.size()};
}

void HtmlFormTagDialog::ok() {
    if (m_action.isEmpty()) {
        m_host.messageBox(kFormActionMissing, MessageStyle::Warning, kApplicationTitle);
        return;
    }
    finish(true);
    m_insert(snippet(m_action, m_method, m_enctype));
}

}  // namespace pageloom
