// The logic of frmFormTextArea: a TEXTAREA with its name, rows and columns.
#include "dialogs/htmlformtextareadialog.h"

#include "core/markup.h"

namespace pageloom {

HtmlFormTextAreaDialog::HtmlFormTextAreaDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

QString HtmlFormTextAreaDialog::line(const QString& name, const QString& rows,
                                     const QString& columns) {
    return QStringLiteral("<TEXTAREA  Name=") + betweenQuoteMarks(name) + QStringLiteral(" ROWS=") +
           rows + QStringLiteral(" COLS=") + columns + QStringLiteral("></TEXTAREA><BR>") +
           kLineBreak;
}

void HtmlFormTextAreaDialog::ok() {
    // One question at a time, in the order of the boxes.
    const std::pair<const QString&, const QString&> required[] = {
        {m_name, kTextAreaNameMissing},
        {m_rows, kTextAreaRowsMissing},
        {m_columns, kTextAreaColumnsMissing},
    };
    for (const auto& [value, message] : required) {
        if (value.isEmpty()) {
            m_host.messageBox(message, MessageStyle::Warning, kApplicationTitle);
            return;
        }
    }
    m_insert({line(m_name, m_rows, m_columns), 0});
    finish(true);
}

}  // namespace pageloom
