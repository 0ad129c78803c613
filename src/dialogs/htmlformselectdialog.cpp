// The logic of frmFormSelect: a SELECT list with its name, size and multiple choice.
#include "dialogs/htmlformselectdialog.h"

#include "core/markup.h"

namespace pageloom {

// Builds a SELECT element around an empty line from a name, an optional size and the multiple
// flag. ok() stops at an empty name with the dialog still open; otherwise it finishes the dialog
// and then hands the result of snippet() to the sink.
HtmlFormSelectDialog::HtmlFormSelectDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

const QStringList& HtmlFormSelectDialog::description() {
    // Worded as the dialog has always shown it.
    static const QStringList lines = {
        QStringLiteral("Creat a menu or scrlloing list of poosible item. If 'Size' is "),
        QStringLiteral("indicated, the selection becomes a srolling list. If no SIZE is"),
        QStringLiteral("given, the selection is a pop-up menu."),
    };
    return lines;
}

HtmlFormSnippet HtmlFormSelectDialog::snippet(const QString& name, const QString& size,
                                              bool multiple) {
    QString tag = QStringLiteral("<SELECT  Name=") + betweenQuoteMarks(name);
    if (!size.isEmpty()) tag += QStringLiteral(" SIZE=") + size;
    if (multiple) tag += QStringLiteral(" MULTIPLE");
    // This tail holds the second line break and the nine characters of the end tag. Its length is
    // the caret offset, which puts the caret after the first break, on the empty line.
    const QString end = kLineBreak + QStringLiteral("</SELECT>");
    return {tag + QLatin1Char('>') + kLineBreak + end, end.size()};
}

void HtmlFormSelectDialog::ok() {
    if (m_name.isEmpty()) {
        m_host.messageBox(kSelectNameMissing, MessageStyle::Warning, kApplicationTitle);
        return;
    }
    finish(true);
    m_insert(snippet(m_name, m_size, m_multiple));
}

}  // namespace pageloom
