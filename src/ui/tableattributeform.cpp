// The Qt form of frmTableAttribute.
#include "ui/tableattributeform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/optionbuttons.h"
#include "ui/widgets.h"

namespace pageloom {

// Builds a window for a table's border, cell spacing, cell padding and width, and connects it to a
// TableAttributeDialog. What the user types, picks or clicks goes to the logic, which also decides
// whether the border box can be used. refresh() then reads the values back into the controls.
TableAttributeForm::TableAttributeForm(TableAttributeDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Table Attributes"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QGroupBox(QStringLiteral("Attributes of Table"));
    auto* grid = new QGridLayout(frame);
    m_border = new QCheckBox(QStringLiteral("Border"));
    m_border->setObjectName(QStringLiteral("chkBorder"));
    m_borderBox = namedLineEdit("txtBorder");
    m_spacing = namedEditableCombo("cboSpacing", TableAttributeDialog::amountItems());
    m_padding = namedEditableCombo("cboPadding", TableAttributeDialog::amountItems());
    m_width = namedLineEdit("txtWidth");
    grid->addWidget(m_border, 0, 0);
    grid->addWidget(m_borderBox, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cellspacing =")), 1, 0);
    grid->addWidget(m_spacing, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cellpadding =")), 2, 0);
    grid->addWidget(m_padding, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Width =")), 3, 0);
    grid->addWidget(m_width, 3, 1);
    layout->addWidget(frame);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));

    // clicked carries the new state and is not sent by setChecked(), so refresh() can set the box
    // without reporting a click.
    connect(m_border, &QCheckBox::clicked, this,
            [this](bool checked) { handle([&] { m_logic.borderClicked(checked); }); });
    onEdited(m_borderBox, [this](const QString& t) { m_logic.borderChanged(t); });
    // editTextChanged covers both typing and picking an item from the list. It also fires when
    // code changes the text, so it is connected only after the combo has been filled and cleared.
    connect(m_spacing, &QComboBox::editTextChanged, this,
            [this](const QString& t) { handle([&] { m_logic.spacingChanged(t); }); });
    connect(m_padding, &QComboBox::editTextChanged, this,
            [this](const QString& t) { handle([&] { m_logic.paddingChanged(t); }); });
    onEdited(m_width, [this](const QString& t) { m_logic.widthChanged(t); });
    // Enter is caught in the line edits inside the combos. These exist only because the combos are
    // editable; lineEdit() returns null for one that is not.
    for (QLineEdit* box : {m_borderBox, m_spacing->lineEdit(), m_padding->lineEdit(), m_width})
        onEnter(box, [this] { m_logic.enterPressed(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void TableAttributeForm::refresh() {
    m_border->setChecked(m_logic.borderChecked());
    // The logic decides this, so the rule for when a border width applies stays out of the form.
    m_borderBox->setEnabled(m_logic.borderBoxEnabled());
    setIfDifferent(m_borderBox, m_logic.borderBox());
    // Writing a different text makes editTextChanged fire during the refresh and carries the value
    // back to the logic. If the logic holds "5" and the combo is empty, one signal with "5"
    // results; if both hold "5", none does.
    setIfDifferent(m_spacing, m_logic.spacing());
    setIfDifferent(m_padding, m_logic.padding());
    setIfDifferent(m_width, m_logic.width());
}

}  // namespace pageloom
