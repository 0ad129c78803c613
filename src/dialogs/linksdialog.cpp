// The logic of frmLinks: the opening tag of an anchor, and the URL history urllink.dat.
#include "dialogs/linksdialog.h"

#include <QDir>

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

// Builds the opening tag of an anchor from the dialog's boxes and keeps the list of URLs used
// before. Typing and picking both set the URL, and m_urlFromList remembers which came last, so
// that ok() enters only a typed URL in the history. List changes stay in memory until ok()
// rewrites the file. linkPrefix(), linkOpenTag() and openHistory() stand outside the class because
// the List dialog uses them too.
const QStringList& linkTypes() {
    static const QStringList types = {
        kNoLinkType,
        QStringLiteral("http://"),
        kAnchorLinkType,
        QStringLiteral("file:///"),
        QStringLiteral("mailto:"),
        QStringLiteral("ftp://"),
        QStringLiteral("gopher://"),
        QStringLiteral("news:"),
        QStringLiteral("nntp://"),
        QStringLiteral("telnet://"),
    };
    return types;
}

QString linkPrefix(const QString& linkTypeText) {
    return linkTypeText == kNoLinkType ? QString() : linkTypeText;
}

QString linkOpenTag(const LinkAttributes& link) {
    QString tag = link.prefix == kAnchorLinkType
                      ? QStringLiteral("<A NAME=") + kQuoteMark + link.url
                      : QStringLiteral("<A HREF=") + kQuoteMark + link.prefix + link.url;
    if (!link.port.isEmpty()) tag += QStringLiteral(" :") + link.port;
    tag += kQuoteMark;
    if (!link.title.isEmpty())
        tag += QStringLiteral(" Title=") + kQuoteMark + link.title + kQuoteMark;
    if (!link.method.isEmpty())
        tag += QStringLiteral(" Method=") + kQuoteMark + link.method + kQuoteMark;
    return tag + QLatin1Char('>');
}

HistoryFile openHistory(Host& host, const QString& fileName) {
    const QString folder = host.programDirectory();
    host.setCurrentDirectory(folder);
    return readHistoryFile(QDir(folder).filePath(fileName), host.executableDirectory());
}

LinksDialog::LinksDialog(Host& host, Start start)
    : m_host(host),
      m_history(openHistory(host, kUrlHistoryFileName)),
      m_caption(std::move(start.caption)),
      m_url(std::move(start.url)),
      m_urlItems(m_history.lines) {}

void LinksDialog::urlChanged(const QString& text) {
    m_url = text;
    m_urlFromList = false;
}

void LinksDialog::urlPicked(int index) {
    if (index < 0 || index >= m_urlItems.size()) return;
    m_url = m_urlItems[index];
    m_picked = index;
    m_urlFromList = true;
}

// Changes the list in memory only, so after a cancel the file still has the entry. Dropping
// m_urlFromList makes a second call do nothing until another pick, as m_picked keeps its old
// index.
void LinksDialog::remove() {
    if (!m_picked || !m_urlFromList) return;
    if (*m_picked < m_urlItems.size()) {
        m_urlItems.removeAt(*m_picked);
        ++m_urlRevision;
    }
    m_urlFromList = false;
}

void LinksDialog::clear() {
    m_caption.clear();
    m_port.clear();
    m_title.clear();
    m_method.clear();
    // Goes through urlChanged() so that the emptied box no longer counts as a pick.
    urlChanged({});
}

void LinksDialog::ok() {
    if (m_url.isEmpty()) {
        m_host.messageBox(kLinkUrlMessage, MessageStyle::Warning);
        return;
    }
    if (!m_urlFromList) {
        // A URL that may not be stored still makes the link; it only stays out of the history.
        if (storableInHistory(m_url)) {
            m_urlItems.prepend(m_url);
            ++m_urlRevision;
        }
        m_urlFromList = true;
    }
    // The history is a convenience: a file that cannot be written never costs the link.
    rewriteHistoryFile(m_history, m_urlItems);
    const QString tag = linkOpenTag({linkPrefix(m_linkType), m_url, m_port, m_title, m_method});
    m_result = Result{tag, m_caption, m_url};
    finish(true);
}

}  // namespace pageloom
