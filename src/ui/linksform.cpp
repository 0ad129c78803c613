// The Qt form of frmLinks.
#include "ui/linksform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/historycombo.h"
#include "ui/widgets.h"

namespace pageloom {

// Edits a link: caption, type, URL and port in one frame, title and method in another. The
// constructor makes the boxes, lays them out, sets the tab order and then connects them to
// LinksDialog, which receives each edit, pick and button click. refresh() goes the other way and
// shows the logic's values, so the form keeps no copy of them outside its widgets. The logic is
// held by reference and must outlive the form.
LinksForm::LinksForm(LinksDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Links"));
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_caption = namedLineEdit("txtCaption");
    m_linkType = namedCombo("cboLinkType", linkTypes());
    m_url = namedCombo("cboHyperLink");
    m_url->setMinimumContentsLength(32);
    m_port = namedLineEdit("txtPort");
    // A port number is short, so the box may not grow to the width of the wide URL column.
    m_port->setMaximumWidth(80);
    m_title = namedLineEdit("txtTitle");
    m_method = namedLineEdit("txtMethod");
    QPushButton* remove = namedButton("cmdRemove", QStringLiteral("Remove"));

    auto* linksFrame = new QGroupBox(QStringLiteral("Links :"));
    auto* links = new QGridLayout(linksFrame);
    links->addWidget(labelFor(QStringLiteral("Caption of Link :"), m_caption), 0, 0);
    links->addWidget(m_caption, 0, 1, 1, 3);
    links->addWidget(labelFor(QStringLiteral("Link Type:"), m_linkType), 1, 0);
    links->addWidget(m_linkType, 1, 1);
    links->addWidget(labelFor(QStringLiteral("URL of the documents"), m_url), 2, 0);
    links->addWidget(m_url, 2, 1, 1, 3);
    links->addWidget(labelFor(QStringLiteral("Port Number:"), m_port), 3, 0);
    // With an alignment the box keeps its own size at the left of the cell and does not fill it.
    links->addWidget(m_port, 3, 1, Qt::AlignLeft);
    links->addWidget(remove, 3, 3, Qt::AlignRight);
    // The empty column 2 of this row takes the spare width, so Remove in column 3 stays at the
    // right edge.
    links->setColumnStretch(2, 1);

    auto* optionsFrame = new QGroupBox(QStringLiteral("Options"));
    auto* options = new QGridLayout(optionsFrame);
    options->addWidget(labelFor(QStringLiteral("Title="), m_title), 0, 0);
    options->addWidget(m_title, 0, 1);
    options->addWidget(labelFor(QStringLiteral("Method="), m_method), 1, 0);
    options->addWidget(m_method, 1, 1);

    auto* frames = new QVBoxLayout;
    frames->addWidget(linksFrame);
    frames->addWidget(optionsFrame);
    layout->addLayout(frames);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* clear = namedButton("cmdClear", QStringLiteral("Clear"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Vertical, {ok, clear, cancel}));

    // Tab goes through the boxes as they are read, then the buttons.
    QWidget* order[] = {m_caption, m_linkType, m_url, m_port, m_title,
                        m_method,  ok,         clear, cancel, remove};
    // Chains the 10 widgets in 9 pairs, first to last; Remove comes last although it stands in the
    // upper frame. The widgets must already share a window, so the layouts are built first.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    onEdited(m_caption, [this](const QString& t) { m_logic.captionChanged(t); });
    onEdited(m_linkType, [this](const QString& t) { m_logic.linkTypeChanged(t); });
    // A pick gives the logic the type's text, as typing does.
    onPicked(m_linkType,
             [this](int index) { m_logic.linkTypeChanged(m_linkType->itemText(index)); });
    onEdited(m_url, [this](const QString& t) { m_logic.urlChanged(t); });
    // Unlike the link type, a picked URL is passed as its index, which counts in the list
    // refresh() last put into the box.
    onPicked(m_url, [this](int index) { m_logic.urlPicked(index); });
    onEdited(m_port, [this](const QString& t) { m_logic.portChanged(t); });
    onEdited(m_title, [this](const QString& t) { m_logic.titleChanged(t); });
    onEdited(m_method, [this](const QString& t) { m_logic.methodChanged(t); });
    // These four are line edits and fit one list of a single pointer type; the URL box is a combo
    // box and is connected separately below.
    for (QLineEdit* box : {m_caption, m_port, m_title, m_method})
        onEnter(box, [this] { m_logic.enterPressed(); });
    onEnter(m_url, [this] { m_logic.enterPressed(); });
    onClicked(remove, [this] { m_logic.remove(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(clear, [this] { m_logic.clear(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Copies the logic's state into the boxes. The URL list comes before the URL text, since refilling
// a combo box can change its edit line and would undo a text set earlier.
void LinksForm::refresh() {
    // The revision number goes along with the items so that a change of the list can be told from
    // it.
    refillIfChanged(m_url, m_logic.urlItems(), m_logic.urlItemsRevision());
    setIfDifferent(m_caption, m_logic.caption());
    setEditTextIfDifferent(m_linkType, m_logic.linkType());
    setEditTextIfDifferent(m_url, m_logic.url());
    setIfDifferent(m_port, m_logic.port());
    setIfDifferent(m_title, m_logic.title());
    setIfDifferent(m_method, m_logic.method());
}

}  // namespace pageloom
