// The Qt form of frmList.
#include "ui/listform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "core/markup.h"
#include "dialogs/linksdialog.h"
#include "files/textcodec.h"
#include "ui/historycombo.h"
#include "ui/widgets.h"

namespace pageloom {

namespace {

// The glossary exactly as typed: a no-break space or a line separator stays what it is; only
// the box's own line breaks become the CR LF that a text box of the document's platform holds.
QString glossaryText(const QPlainTextEdit* box) {
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, kLineBreak);
}

QStringList listTypeEntries() {
    QStringList entries;
    for (const ListType& type : listTypes()) entries << QString::fromLatin1(type.entry);
    return entries;
}

}  // namespace

ListForm::ListForm(ListDialog& logic, QWidget* parent) : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("List"));
    auto* layout = new QGridLayout(this);

    m_listType = namedCombo("cboListType", listTypeEntries());
    m_listType->setMinimumContentsLength(22);
    m_attributes = namedLabel("lblAttributes", QStringLiteral("Attributes:"));
    m_style = new QComboBox;
    m_style->setObjectName(QStringLiteral("cboTypeValue"));
    m_style->setMinimumContentsLength(18);
    m_style->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_number = namedLabel("lblList", QString());
    m_number->setMinimumWidth(24);
    m_attributes->setBuddy(m_style);
    // The style box comes and goes with the list type; its place stays, so the buttons
    // beside the frame do not move under the mouse.
    for (QWidget* w : std::initializer_list<QWidget*>{m_attributes, m_style}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    m_item = namedCombo("cboListItem");
    m_item->setMinimumContentsLength(30);
    m_number->setBuddy(m_item);
    m_linkType = namedCombo("cboLinkType", linkTypes());
    m_url = namedCombo("cboHyperLink");
    m_url->setMinimumContentsLength(30);
    m_glossary = new QPlainTextEdit;
    m_glossary->setObjectName(QStringLiteral("txtGlossary"));
    m_glossary->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_glossary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_glossary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_glossary->setTabChangesFocus(true);

    auto* itemFrame = new QGroupBox(QStringLiteral("List Item"));
    auto* items = new QGridLayout(itemFrame);
    items->addWidget(labelFor(QStringLiteral("List Type"), m_listType), 0, 0);
    items->addWidget(m_listType, 0, 1);
    items->addWidget(m_attributes, 0, 2);
    items->addWidget(m_style, 0, 3);
    items->addWidget(m_number, 1, 0, Qt::AlignRight);
    items->addWidget(m_item, 1, 1, 1, 3);
    items->setColumnStretch(3, 1);

    auto* linkFrame = new QGroupBox(QStringLiteral("Hyperlink (URL)"));
    auto* link = new QHBoxLayout(linkFrame);
    link->addWidget(m_linkType);
    link->addWidget(m_url, 1);

    m_glossaryFrame = new QGroupBox(QStringLiteral("Glossary contents of Definition List"));
    m_glossaryFrame->setObjectName(QStringLiteral("FrameGlossary"));
    auto* glossary = new QVBoxLayout(m_glossaryFrame);
    glossary->addWidget(m_glossary);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* next = namedButton("cmdNext", QStringLiteral("Next"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    QBoxLayout* buttons = buttonRow(Qt::Vertical, {ok, next, cancel});

    layout->addWidget(itemFrame, 0, 0);
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->addWidget(linkFrame, 1, 0);
    layout->addWidget(m_glossaryFrame, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);

    // Tab goes through the boxes as they are read, then the buttons.
    QWidget* order[] = {m_listType, m_style, m_item, m_linkType, m_url,
                        m_glossary, ok,      next,   cancel};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    onPicked(m_listType, [this](int index) { m_logic.listTypePicked(index); });
    onEdited(m_listType, [this](const QString& t) { m_logic.listTypeTyped(t); });
    onPicked(m_style, [this](int index) { m_logic.stylePicked(index); });
    onEdited(m_item, [this](const QString& t) { m_logic.itemChanged(t); });
    onPicked(m_item, [this](int index) { m_logic.itemPicked(index); });
    onEdited(m_linkType, [this](const QString& t) { m_logic.linkTypeChanged(t); });
    // A pick gives the logic the type's text, as typing does.
    onPicked(m_linkType,
             [this](int index) { m_logic.linkTypeChanged(m_linkType->itemText(index)); });
    onEdited(m_url, [this](const QString& t) { m_logic.urlChanged(t); });
    onPicked(m_url, [this](int index) { m_logic.urlPicked(index); });
    connect(m_glossary, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = glossaryText(m_glossary);
        handle([&] { m_logic.glossaryChanged(text); });
    });
    for (QWidget* box : std::initializer_list<QWidget*>{m_item, m_url, m_glossary})
        onEnter(box, [this] { m_logic.enterPressed(); });
    onClicked(ok, [this] { m_logic.ok(); });
    connect(next, &QPushButton::clicked, this, [this] {
        const QString shownBefore = m_logic.itemNumberLabel();
        handle([&] { m_logic.next(); });
        // Ready for the next item: what is typed next goes into the emptied item box.
        if (m_logic.itemNumberLabel() != shownBefore) m_item->setFocus(Qt::OtherFocusReason);
    });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void ListForm::refresh() {
    setEditTextIfDifferent(m_listType, m_logic.listTypeText());
    m_attributes->setVisible(m_logic.stylesVisible());
    m_style->setVisible(m_logic.stylesVisible());
    QStringList shown;
    for (int i = 0; i < m_style->count(); ++i) shown << m_style->itemText(i);
    if (shown != m_logic.styles()) {
        m_style->clear();
        m_style->addItems(m_logic.styles());
    }
    if (m_style->currentIndex() != m_logic.styleIndex())
        m_style->setCurrentIndex(m_logic.styleIndex());
    m_number->setText(m_logic.itemNumberLabel());
    refillIfChanged(m_item, m_logic.itemItems(), int(m_logic.itemItems().size()));
    setEditTextIfDifferent(m_item, m_logic.item());
    setEditTextIfDifferent(m_linkType, m_logic.linkType());
    refillIfChanged(m_url, m_logic.urlItems(), m_logic.urlItemsRevision());
    setEditTextIfDifferent(m_url, m_logic.url());
    if (glossaryText(m_glossary) != m_logic.glossary())
        m_glossary->setPlainText(m_logic.glossary());
    m_glossaryFrame->setVisible(m_logic.glossaryVisible());
    // The boxes decide the width, the style box's place kept while it is hidden; the
    // dialog's height in twips decides the height, but never below what the boxes need.
    layout()->activate();
    const QSize needed = layout()->minimumSize().expandedTo(layout()->sizeHint());
    const QSize size(needed.width(), std::max(clientHeightFromTwips(m_logic.heightTwips(), this),
                                              layout()->minimumSize().height()));
    if (size != this->size() || minimumSize() != maximumSize()) setFixedSize(size);
}

}  // namespace pageloom
