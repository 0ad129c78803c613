// The logic of frmList: a list built item by item straight into the document, with the
// URL history urllink.dat kept open for appending while it is shown.
#include "dialogs/listdialog.h"

#include "core/markup.h"
#include "dialogs/linksdialog.h"
#include "files/textcodec.h"

namespace pageloom {

namespace {

// Writes the list into the document while the dialog is still open, through the two functions of
// ListOutput. next() and ok() first let typeAndFrame() put in the start and end tags with the
// caret between them, then insertItem() adds the item there. Whether a frame is due follows from
// comparing m_startTag with m_previousStartTag. Cancelling closes the history file but takes back
// no text already inserted.
const QString kDefinitionStart = QStringLiteral("<DL");

}  // namespace

// styles and typeValues must stay in step, since one index serves both: entry 1 of the ordered
// list is shown as "Type A (A,B,C)" and gives "A".
const QList<ListType>& listTypes() {
    static const QList<ListType> types = {
        {"Order List(numbered)",
         "<OL",
         "</OL>",
         {QStringLiteral("Default (1,2,3)"), QStringLiteral("Type A (A,B,C)"),
          QStringLiteral("Type a (a,b,c)"), QStringLiteral("Type I (I,II,III)"),
          QStringLiteral("Type i (i,ii,iii)")},
         {QString(), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("I"),
          QStringLiteral("i")}},
        {"Unordered List(bullet)",
         "<UL",
         "</UL>",
         {QStringLiteral("Solid Bullet(Default)"), QStringLiteral("Circle Bullet"),
          QStringLiteral("Square Bullet")},
         {QString(), QStringLiteral("CIRCLE"), QStringLiteral("SQUARE")}},
        {"Definition List", "<DL", "</DL>", {}, {}},
        {"Menu List", "<MENU", "</MENU>", {}, {}},
        {"Directory List", "<DIR", "</DIR>", {}, {}},
    };
    return types;
}

ListDialog::ListDialog(Host& host, ListOutput output)
    : m_host(host), m_output(std::move(output)), m_linkType(kNoLinkType) {
    const HistoryFile history = openHistory(host, kUrlHistoryFileName);
    m_urlItems = history.lines;
    // An unreadable file stays as it is: nothing is appended to it in this showing.
    m_appender.open(history);
}

// Covers a dialog destroyed without having gone through done().
ListDialog::~ListDialog() { m_appender.close(); }

void ListDialog::done(bool accepted) {
    m_appender.close();
    finish(accepted);
}

void ListDialog::listTypePicked(int index) {
    if (index < 0 || index >= listTypes().size()) return;
    const ListType& type = listTypes()[index];
    m_type = index;
    m_typeChosen = true;
    // Keeping the old tag lets typeAndFrame() see a change of type. The first pick leaves this
    // empty and m_startTag filled, so a frame is due.
    m_previousStartTag = m_startTag;
    m_startTag = QLatin1String(type.startTag);
    m_endTag = QLatin1String(type.endTag);
    m_listTypeText = QLatin1String(type.entry);
    m_styles = type.styles;
    // The first style has an empty TYPE value, so showing entry 0 agrees with the cleared
    // m_typeValue. Types without styles get -1.
    m_styleIndex = m_styles.isEmpty() ? -1 : 0;
    m_typeValue.clear();
    // Once shown, the glossary stays for the rest of the showing.
    if (m_startTag == kDefinitionStart) m_glossaryShown = true;
}

void ListDialog::stylePicked(int index) {
    if (m_type < 0) return;
    const QStringList& values = listTypes()[m_type].typeValues;
    // Types without styles have no values, so this turns away every index for them.
    if (index < 0 || index >= values.size()) return;
    m_styleIndex = index;
    m_typeValue = values[index];
}

void ListDialog::itemChanged(const QString& text) {
    m_item = text;
    // Empty text leaves the flag alone, so the box that next() has emptied still counts as "item
    // added" and ok() can close without asking for another.
    if (!text.isEmpty()) m_itemAdded = false;
}

void ListDialog::itemPicked(int index) {
    if (index < 0 || index >= m_itemItems.size()) return;
    m_itemAdded = false;
    m_item = m_itemItems[index];
}

void ListDialog::urlChanged(const QString& text) {
    m_url = text;
    m_urlFromList = false;
}

void ListDialog::urlPicked(int index) {
    if (index < 0 || index >= m_urlItems.size()) return;
    m_url = m_urlItems[index];
    m_urlFromList = true;
}

bool ListDialog::typeAndFrame() {
    if (!m_typeChosen) {
        // Only No goes on without a frame; Escape and the close box stop, as Yes does.
        if (m_host.messageBox(kListTypeQuestion, MessageStyle::WarningYesNo) != Answer::No)
            return false;
        // After No the question is not asked again, and items go in without a frame. A type picked
        // later still gets one.
        m_typeChosen = true;
        return true;
    }
    // Equal tags mean no frame is due: both are empty after No, and a written frame makes them
    // equal below.
    if (m_startTag == m_previousStartTag) return true;
    if (!m_typeValue.isEmpty())
        m_startTag += QStringLiteral(" TYPE=") + kQuoteMark + m_typeValue + kQuoteMark;
    if (!m_startTag.isEmpty()) {
        // The caret goes back over the end tag and the second line break, for the ordered list 5
        // characters plus one break, and so stands on the empty line where the items belong.
        m_output.insertFrame(m_startTag + QLatin1Char('>') + kLineBreak + kLineBreak + m_endTag,
                             kLineBreak.size() + m_endTag.size());
        m_previousStartTag = m_startTag;
    }
    return true;
}

void ListDialog::insertItem() {
    QString open;
    QString close;
    if (!m_url.isEmpty()) {
        open = linkOpenTag({linkPrefix(m_linkType), m_url, {}, {}, {}});
        close = QStringLiteral("</A>");
        // Only a typed URL is new to the history. It is appended at once, not at OK, so it stays
        // there even when the dialog is then cancelled.
        if (!m_urlFromList && storableInHistory(m_url)) {
            m_urlItems.prepend(m_url);
            ++m_urlRevision;
            m_appender.append(m_url);
        }
        m_urlFromList = true;
    }
    const QString linked = open + m_item + close;
    // The comparison also holds after the frame is written: the definition list has no styles, so
    // its start tag never gains a TYPE.
    m_output.insertItem(m_startTag == kDefinitionStart
                            ? QStringLiteral("<DT>") + linked + kLineBreak + kListIndent +
                                  QStringLiteral("<DD>") + m_glossary + kLineBreak
                            : kListIndent + QStringLiteral("<LI>") + linked + kLineBreak);
}

void ListDialog::next() {
    // The frame is written before the item is checked. A retry after the message finds the tags
    // equal and does not write it twice.
    if (!typeAndFrame()) return;
    if (m_item.isEmpty()) {
        m_host.messageBox(kListItemMessage, MessageStyle::Warning);
        return;
    }
    m_itemAdded = true;
    insertItem();
    ++m_number;
    // The label shows the number of the coming item: " 2" after the first.
    m_numberLabel = QLatin1Char(' ') + QString::number(m_number);
    m_itemItems << m_item;
    m_item.clear();
    m_glossary.clear();
    urlChanged({});
}

void ListDialog::ok() {
    // The last item went in with Next and nothing has been entered since, so there is nothing left
    // to insert.
    if (m_itemAdded) return done(true);
    if (!typeAndFrame()) return;
    if (m_item.isEmpty()) {
        m_host.messageBox(kListItemMessage, MessageStyle::Warning);
        return;
    }
    insertItem();
    done(true);
}

}  // namespace pageloom
