// The Qt form of frmFind.
#include "ui/findform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <limits>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Serves Find and Replace with one window. The FindDialog logic holds the query and the mode;
// edits, check boxes, buttons and the F3 keys report to it, and refresh() copies its state back.
// The replace label, box and two buttons are built once and shown or hidden by mode, so both modes
// share the same connections.
QCheckBox* namedCheckBox(const char* objectName, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

}  // namespace

FindForm::FindForm(FindDialog& logic, QWidget* parent) : FormBase(logic, parent), m_logic(logic) {
    auto* columns = new QHBoxLayout(this);
    auto* fields = new QGridLayout;
    m_find = namedLineEdit("txtFind");
    m_replace = namedLineEdit("txtReplace");
    QLabel* findLabel = namedLabel("lblFind", QStringLiteral("F&ind what:"));
    // The buddy gives Alt+I, from the & in the label, to the box. The letters in this form (I, T,
    // C, O, W, N, P, R, A) are all different; a repeated one would only move the focus between its
    // owners.
    findLabel->setBuddy(m_find);
    m_replaceLabel = namedLabel("lblReplace", QStringLiteral("Replace wi&th:"));
    m_replaceLabel->setBuddy(m_replace);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    m_matchCase = namedCheckBox("chkMatchCase", QStringLiteral("Match &case"));
    m_wholeWord = namedCheckBox("chkWholeWord", QStringLiteral("Whole w&ord"));
    m_wrap = namedCheckBox("chkWrap", QStringLiteral("&Wrap around"));
    fields->addWidget(m_matchCase, 2, 1);
    fields->addWidget(m_wholeWord, 3, 1);
    fields->addWidget(m_wrap, 4, 1);
    // The empty row 5 takes the spare height, so the fields stay together at the top.
    fields->setRowStretch(5, 1);
    columns->addLayout(fields, 1);

    auto* buttons = new QVBoxLayout;
    m_findNext = namedButton("cmdFindNext", QStringLiteral("Find &Next"));
    m_findPrevious = namedButton("cmdFindPrevious", QStringLiteral("Find &Previous"));
    m_replaceOne = namedButton("cmdReplace", QStringLiteral("&Replace"));
    m_replaceAll = namedButton("cmdReplaceAll", QStringLiteral("Replace &All"));
    QPushButton* close = namedButton("cmdClose", QStringLiteral("Close"));
    for (QPushButton* b : {m_findNext, m_findPrevious, m_replaceOne, m_replaceAll, close})
        buttons->addWidget(b);
    buttons->addStretch();
    columns->addLayout(buttons);
    m_find->setMinimumWidth(240);
    // A line edit keeps 32767 characters and drops the rest of a paste without a word;
    // a shortened query would find, and replace, something else.
    for (QLineEdit* box : {m_find, m_replace}) box->setMaxLength(std::numeric_limits<int>::max());

    onEdited(m_find, [this](const QString& t) { m_logic.findTextChanged(t); });
    onEdited(m_replace, [this](const QString& t) { m_logic.replacementChanged(t); });
    // toggled also fires when refresh() changes a check box, but what it then sends is the query's
    // own value, and setting the same value again fires nothing, so this does not loop.
    connect(m_matchCase, &QCheckBox::toggled, this,
            [this](bool on) { handle([&] { m_logic.matchCaseChanged(on); }); });
    connect(m_wholeWord, &QCheckBox::toggled, this,
            [this](bool on) { handle([&] { m_logic.wholeWordChanged(on); }); });
    connect(m_wrap, &QCheckBox::toggled, this,
            [this](bool on) { handle([&] { m_logic.wrapChanged(on); }); });
    for (QLineEdit* box : {m_find, m_replace}) onEnter(box, [this] { m_logic.enterPressed(); });
    onClicked(m_findNext, [this] { m_logic.findNext(); });
    connect(m_findPrevious, &QPushButton::clicked, this,
            [this] { handle([&] { m_logic.findPrevious(); }); });
    onClicked(m_replaceOne, [this] { m_logic.replace(); });
    connect(m_replaceAll, &QPushButton::clicked, this,
            [this] { handle([&] { m_logic.replaceAll(); }); });
    onClicked(close, [this] { m_logic.close(); });
    // Find Next's key, and its reverse, work from here as from the document.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // Goes to the logic and not through the button, so F3 also arrives while the button is
    // disabled.
    connect(next, &QShortcut::activated, this, [this] { handle([&] { m_logic.findNext(); }); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this,
            [this] { handle([&] { m_logic.findPrevious(); }); });
}

void FindForm::refresh() {
    setWindowTitle(m_logic.title());
    const FindQuery& q = m_logic.query();
    setIfDifferent(m_find, q.text);
    setIfDifferent(m_replace, q.replacement);
    m_matchCase->setChecked(q.matchCase);
    m_wholeWord->setChecked(q.wholeWord);
    m_wrap->setChecked(q.wrap);
    const bool replacing = m_logic.mode() == FindMode::Replace;
    // isVisibleTo() tells whether the box would show with the form, even while the form is hidden.
    // isVisible() would be false before the first showing, match Find mode's false, and leave the
    // replace row to appear.
    if (m_replace->isVisibleTo(this) != replacing) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_replaceLabel, m_replace, m_replaceOne, m_replaceAll})
            w->setVisible(replacing);
        // Hidden widgets give up their room in the layout, so the window is fitted again, but only
        // when the mode changes.
        adjustSize();
    }
    for (QPushButton* b : {m_findNext, m_findPrevious, m_replaceOne, m_replaceAll})
        b->setEnabled(m_logic.canSearch());
}

void FindForm::showEvent(QShowEvent* event) {
    FormBase::showEvent(event);
    m_find->setFocus();
    // The old text is selected so that typing replaces it.
    m_find->selectAll();
}

}  // namespace pageloom
