// The logic of frmList: a list built item by item straight into the document, with the
// URL history urllink.dat kept open for appending while it is shown.
#pragma once

#include <QStringList>
#include <functional>

#include "files/historyfile.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kListTypeQuestion = QStringLiteral("Do you want to select list type ?");
inline const QString kListItemMessage = QStringLiteral("You must enter a list item in list box !");

// The dialog's heights in twips: without and with the glossary frame.
constexpr int kListShortHeight = 3660;
constexpr int kListTallHeight = 5550;

struct ListType {
    const char* entry;  // in cboListType
    const char* startTag;
    const char* endTag;
    QStringList styles;      // cboTypeValue's entries; none hides the box
    QStringList typeValues;  // the TYPE value of each style, "" for none
};
// The five list types in cboListType's order.
const QList<ListType>& listTypes();

// Where the dialog puts its text: the opener's insertion into the active document.
struct ListOutput {
    // Replaces the selection with the frame, then moves the caret back by caretBack.
    std::function<void(const QString& frame, qsizetype caretBack)> insertFrame;
    // Replaces the selection with the item's text; the caret ends after it.
    std::function<void(const QString& item)> insertItem;
};

class ListDialog : public Dialog {
  public:
    // Reads urllink.dat and keeps it open for appending (creating it when missing).
    ListDialog(Host& host, ListOutput output);
    ~ListDialog() override;

    QString formName() const override { return QStringLiteral("frmList"); }

    const QString& listTypeText() const { return m_listTypeText; }
    bool stylesVisible() const { return !m_styles.isEmpty(); }
    const QStringList& styles() const { return m_styles; }
    int styleIndex() const { return m_styleIndex; }
    bool glossaryVisible() const { return m_glossaryShown; }
    int heightTwips() const { return m_glossaryShown ? kListTallHeight : kListShortHeight; }
    // lblList: "1", then " 2", " 3" ...
    const QString& itemNumberLabel() const { return m_numberLabel; }
    const QString& item() const { return m_item; }
    const QStringList& itemItems() const { return m_itemItems; }
    const QString& linkType() const { return m_linkType; }
    const QString& url() const { return m_url; }
    const QStringList& urlItems() const { return m_urlItems; }
    int urlItemsRevision() const { return m_urlRevision; }
    const QString& glossary() const { return m_glossary; }
    // Whether urllink.dat is held open for appending.
    bool historyOpen() const { return m_appender.isOpen(); }

    void listTypePicked(int index);
    // Typing in the list-type box changes nothing but its text; only a pick chooses a type.
    void listTypeTyped(const QString& text) { m_listTypeText = text; }
    void stylePicked(int index);
    void itemChanged(const QString& text);
    void itemPicked(int index);
    void linkTypeChanged(const QString& text) { m_linkType = text; }
    void urlChanged(const QString& text);
    void urlPicked(int index);
    void glossaryChanged(const QString& text) { m_glossary = text; }
    void enterPressed() { ok(); }
    void next();
    void ok();
    void cancel() { done(false); }
    void closeBox() override { done(false); }

  private:
    // The type question and the frame; false when the user wants to pick a type first.
    bool typeAndFrame();
    void insertItem();
    // Every way out closes the history file.
    void done(bool accepted);

    Host& m_host;
    ListOutput m_output;
    HistoryAppender m_appender;
    bool m_typeChosen = false;
    QString m_startTag;
    QString m_endTag;
    QString m_previousStartTag;
    int m_type = -1;  // in listTypes(), -1 before a pick
    QString m_typeValue;
    QString m_listTypeText;
    QStringList m_styles;
    int m_styleIndex = -1;
    bool m_glossaryShown = false;
    QString m_item;
    bool m_itemAdded = false;
    int m_number = 1;
    QString m_numberLabel = QStringLiteral("1");
    QStringList m_itemItems;
    QString m_linkType;
    QString m_url;
    bool m_urlFromList = true;
    QStringList m_urlItems;
    int m_urlRevision = 0;
    QString m_glossary;
};

}  // namespace pageloom
