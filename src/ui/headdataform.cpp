// The Qt form of frmHeadData.
#include "ui/headdataform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Builds the widgets and connects them, but puts no values of the logic object in the boxes: those
// come with refresh(), which the base runs when the form is shown and after each handled event.
HeadDataForm::HeadDataForm(HeadDataDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(m_logic.windowTitle());
    auto* layout = new QVBoxLayout(this);
    // Holds the window at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* aligns = new QHBoxLayout;
    auto* across = new QGroupBox(QStringLiteral("Horizontal Align"));
    auto* acrossColumn = new QVBoxLayout(across);
    // The option's index goes to the logic through handle(), so a choice that refresh() sets is
    // not taken for one the user made.
    m_horizontal = std::make_unique<OptionButtons>(
        HeadDataDialog::kHorizontal, acrossColumn, this,
        [this](int i) { handle([&] { m_logic.horizontalClicked(i); }); });
    auto* down = new QGroupBox(QStringLiteral("Vertical Align"));
    auto* downColumn = new QVBoxLayout(down);
    m_vertical = std::make_unique<OptionButtons>(
        HeadDataDialog::kVertical, downColumn, this,
        [this](int i) { handle([&] { m_logic.verticalClicked(i); }); });
    aligns->addWidget(across);
    aligns->addWidget(down);
    layout->addLayout(aligns);

    auto* other = new QGroupBox(QStringLiteral("Other Attributes"));
    auto* grid = new QGridLayout(other);
    m_rowSpan = namedEditableCombo("cboRowSpan", HeadDataDialog::spanItems());
    m_colSpan = namedEditableCombo("cboColSpan", HeadDataDialog::spanItems());
    m_width = namedLineEdit("txtWidth");
    m_noWrap = new QCheckBox(QStringLiteral("No Wrap"));
    m_noWrap->setObjectName(QStringLiteral("chkNoWrap"));
    grid->addWidget(new QLabel(QStringLiteral("Row Span :")), 0, 0);
    grid->addWidget(m_rowSpan, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Column Span :")), 1, 0);
    grid->addWidget(m_colSpan, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Width :")), 2, 0);
    grid->addWidget(m_width, 2, 1);
    // Row 3, column 0, one row high and two columns wide: the check box needs no label beside it.
    grid->addWidget(m_noWrap, 3, 0, 1, 2);
    layout->addWidget(other);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* next = namedButton("cmdNext", QStringLiteral("Next"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, next, cancel}));

    // This one signal covers both typing and picking from the list. It also fires when refresh()
    // writes the text, and handle() drops that call because m_refreshing is true.
    connect(m_rowSpan, &QComboBox::editTextChanged, this,
            [this](const QString& t) { handle([&] { m_logic.rowSpanChanged(t); }); });
    connect(m_colSpan, &QComboBox::editTextChanged, this,
            [this](const QString& t) { handle([&] { m_logic.colSpanChanged(t); }); });
    onEdited(m_width, [this](const QString& t) { m_logic.widthChanged(t); });
    // clicked comes from the user only, where toggled would also follow setChecked() in refresh().
    connect(m_noWrap, &QCheckBox::clicked, this,
            [this](bool checked) { handle([&] { m_logic.noWrapClicked(checked); }); });
    for (QLineEdit* box : {m_rowSpan->lineEdit(), m_colSpan->lineEdit(), m_width})
        onEnter(box, [this] { m_logic.enterPressed(); });
    // None of the three buttons closes the form directly. handle() asks isDone() after the call,
    // so the form stays open as long as the logic has not ended.
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(next, [this] { m_logic.next(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// The two OptionButtons are destroyed here as members, before the QWidget base deletes the child
// widgets.
HeadDataForm::~HeadDataForm() = default;

void HeadDataForm::refresh() {
    m_horizontal->show(m_logic.shownHorizontal());
    m_vertical->show(m_logic.shownVertical());
    // The boxes are compared with the logic's values after every event, including the keystroke
    // that has just changed one of them.
    setIfDifferent(m_rowSpan, m_logic.rowSpan());
    setIfDifferent(m_colSpan, m_logic.colSpan());
    setIfDifferent(m_width, m_logic.width());
    m_noWrap->setChecked(m_logic.noWrap());
}

}  // namespace pageloom
