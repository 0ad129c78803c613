// The Qt form of frmFormAttribute, the FORM tag.
#include "ui/htmlformtagform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Edits the action, method and enctype of a FORM tag. The constructor lays out the widgets and
// connects them to m_logic, which receives typed text, list picks and radio clicks; refresh() then
// shows what the logic holds. The method is a single yes or no in the logic, getChosen(), spread
// over two radio buttons here.
HtmlFormTagForm::HtmlFormTagForm(HtmlFormTagDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Attribute of Forms"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* description = new QLabel(QStringLiteral(
        "The ACTION is the URL of the script to process this form input. The Method is how "
        "the form will be sent to the gateway on the server side."));
    description->setWordWrap(true);
    // A wrapped label's height depends on its width, so fixing the width gives the fixed-size
    // window a definite height to work with.
    description->setFixedWidth(400);
    layout->addWidget(groupBox(QStringLiteral("Description"), description));

    auto* attributes = new QGroupBox(QStringLiteral("Attribute :"));
    auto* grid = new QGridLayout(attributes);
    m_action = namedLineEdit("txtAction");
    m_get = new QRadioButton(QStringLiteral("Get"));
    m_get->setObjectName(QStringLiteral("optGet"));
    m_post = new QRadioButton(QStringLiteral("Post"));
    m_post->setObjectName(QStringLiteral("optPost"));
    m_enctype = new QComboBox;
    m_enctype->setObjectName(QStringLiteral("cboEnctype"));
    m_enctype->setEditable(true);
    // Without this, Enter in an editable combo box would add the typed text to the list.
    m_enctype->setInsertPolicy(QComboBox::NoInsert);
    // Turns off Qt's default completer, which would otherwise finish the user's typing with a list
    // entry.
    m_enctype->setCompleter(nullptr);
    m_enctype->addItems(HtmlFormTagDialog::enctypeItems());
    // Filling an empty combo box selects its first item, so the text is cleared after addItems,
    // not before.
    m_enctype->setEditText(QString());

    auto* actionLabel = new QLabel(QStringLiteral("Action ="));
    actionLabel->setBuddy(m_action);
    grid->addWidget(actionLabel, 0, 0);
    grid->addWidget(m_action, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Method ")), 1, 0);
    // Laying the two buttons out inside the group box gives them the same parent, and Qt lets only
    // one radio button among such siblings be checked.
    auto* methods = new QHBoxLayout;
    methods->addWidget(m_get);
    methods->addWidget(m_post);
    methods->addStretch();
    grid->addLayout(methods, 1, 1);
    auto* enctypeLabel = new QLabel(QStringLiteral("Enctype "));
    enctypeLabel->setBuddy(m_enctype);
    grid->addWidget(enctypeLabel, 2, 0);
    grid->addWidget(m_enctype, 2, 1);
    layout->addWidget(attributes);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));

    onEdited(m_action, [this](const QString& t) { m_logic.actionChanged(t); });
    onEnter(m_action, [this] { m_logic.enterPressed(); });
    connect(m_get, &QRadioButton::clicked, this, [this] { handle([&] { m_logic.getClicked(); }); });
    connect(m_post, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.postClicked(); }); });
    onEdited(m_enctype, [this](const QString& t) { m_logic.enctypeChanged(t); });
    // Picking from the list does not count as typing in the line edit, so it needs its own
    // connection. The item's text goes to the same enctypeChanged as typed text.
    connect(m_enctype, &QComboBox::activated, this, [this](int index) {
        const QString text = m_enctype->itemText(index);
        handle([&] { m_logic.enctypeChanged(text); });
    });
    onEnter(m_enctype, [this] { m_logic.enterPressed(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void HtmlFormTagForm::refresh() {
    setIfDifferent(m_action, m_logic.action());
    // Both calls are needed. If Get is checked and the logic has Post, setChecked(false) on Get is
    // ignored, because Qt keeps one exclusive button checked; setChecked(true) on Post then
    // unchecks Get.
    m_get->setChecked(m_logic.getChosen());
    m_post->setChecked(!m_logic.getChosen());
    setIfDifferent(m_enctype->lineEdit(), m_logic.enctype());
}

}  // namespace pageloom
