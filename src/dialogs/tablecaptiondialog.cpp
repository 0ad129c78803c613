// The logic of frmTableCaption: a CAPTION element, on top of the table or below it.
#include "dialogs/tablecaptiondialog.h"

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

void TableCaptionDialog::ok() {
    if (m_caption.isEmpty()) {
        m_host.messageBox(kCaptionMissing, MessageStyle::Warning, QStringLiteral("Option"));
        return;
    }
    const QString open =
        m_bottom ? QStringLiteral("<CAPTION ALIGN=Bottom>") : QStringLiteral("<CAPTION>");
    m_snippet = TableSnippet{open + m_caption + QStringLiteral("</CAPTION>") + kLineBreak, 0};
    finish(true);
}

}  // namespace pageloom
