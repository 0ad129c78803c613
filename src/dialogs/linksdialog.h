// The logic of frmLinks: the opening tag of an anchor, and the URL history urllink.dat.
#pragma once

#include <QStringList>
#include <optional>

#include "files/historyfile.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kUrlHistoryFileName = QStringLiteral("urllink.dat");
inline const QString kNoLinkType = QStringLiteral("[none]");
inline const QString kAnchorLinkType = QStringLiteral("Anchor");
inline const QString kLinkUrlMessage =
    QStringLiteral("You must enter the URL of the document to be linked !");

// The entries of the link-type boxes (cboLinkType) of the Links and List dialogs, in order.
const QStringList& linkTypes();
// The prefix a link-type box's text stands for: "" for "[none]", otherwise the text itself
// ("Anchor" included: the tag builder makes a named anchor of it).
QString linkPrefix(const QString& linkTypeText);

struct LinkAttributes {
    QString prefix;
    QString url;
    QString port;
    QString title;
    QString method;
};
// <A HREF="prefix url :port" Title="..." Method="..."> or <A NAME="url" ...>; nothing is
// validated, trimmed or escaped.
QString linkOpenTag(const LinkAttributes& link);

// The history file of a dialog in the program's directory, which becomes the current one;
// while that has none, the one beside the program is read, as for the settings file.
HistoryFile openHistory(Host& host, const QString& fileName);

class LinksDialog : public Dialog {
  public:
    // What the caption and URL boxes show at opening.
    struct Start {
        QString caption;
        QString url;
    };
    struct Result {
        QString openTag;
        QString caption;  // the caption box's text
        QString url;      // the URL box's text
    };

    // Reads urllink.dat into the URL list; "[none]" is the link type.
    LinksDialog(Host& host, Start start);

    QString formName() const override { return QStringLiteral("frmLinks"); }

    const QString& caption() const { return m_caption; }
    const QString& linkType() const { return m_linkType; }
    const QString& url() const { return m_url; }
    const QString& port() const { return m_port; }
    const QString& title() const { return m_title; }
    const QString& method() const { return m_method; }
    const QStringList& urlItems() const { return m_urlItems; }
    // Goes up whenever urlItems changes, so a form rebuilds its list only then.
    int urlItemsRevision() const { return m_urlRevision; }

    void captionChanged(const QString& text) { m_caption = text; }
    // A pick or typing in the link-type box.
    void linkTypeChanged(const QString& text) { m_linkType = text; }
    void urlChanged(const QString& text);
    void urlPicked(int index);
    void portChanged(const QString& text) { m_port = text; }
    void titleChanged(const QString& text) { m_title = text; }
    void methodChanged(const QString& text) { m_method = text; }
    void remove();
    void clear();
    // Enter in any of its text boxes.
    void enterPressed() { ok(); }
    void ok();
    void cancel() { finish(false); }

    // Set by OK; nothing after Cancel or the close box.
    const std::optional<Result>& result() const { return m_result; }

  private:
    Host& m_host;
    HistoryFile m_history;
    QString m_caption;
    QString m_linkType = kNoLinkType;
    QString m_url;
    QString m_port;
    QString m_title;
    QString m_method;
    QStringList m_urlItems;
    int m_urlRevision = 0;
    bool m_urlFromList = false;
    std::optional<int> m_picked;
    std::optional<Result> m_result;
};

}  // namespace pageloom
