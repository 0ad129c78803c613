// The Qt form of frmTableRow.
#include "ui/tablerowform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Builds a fixed-size dialog with two rows of option buttons above OK and Cancel, and keeps no
// choice of its own. Clicks go to the TableRowDialog by index, and refresh() puts that dialog's
// choices back on the buttons, so the logic object is the one place where the alignment lives.
TableRowForm::TableRowForm(TableRowDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Table Rows"));
    auto* layout = new QVBoxLayout(this);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* across = new QGroupBox(QStringLiteral("Horizontal align of the cell in this row :"));
    auto* acrossRow = new QHBoxLayout(across);
    acrossRow->addWidget(new QLabel(QStringLiteral("Horizontal align :")));
    m_horizontal = std::make_unique<OptionButtons>(
        TableRowDialog::kHorizontal, acrossRow, this,
        [this](int i) { handle([&] { m_logic.horizontalClicked(i); }); });
    acrossRow->addStretch();
    layout->addWidget(across);

    auto* down = new QGroupBox(QStringLiteral("Vertical align of the cell in this row"));
    auto* downRow = new QHBoxLayout(down);
    downRow->addWidget(new QLabel(QStringLiteral("Vertical align :")));
    m_vertical = std::make_unique<OptionButtons>(
        TableRowDialog::kVertical, downRow, this,
        [this](int i) { handle([&] { m_logic.verticalClicked(i); }); });
    downRow->addStretch();
    layout->addWidget(down);

    // The buttons are made without a parent. Adding their row to the form's layout makes the form
    // their parent and so their owner.
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

TableRowForm::~TableRowForm() = default;

// Runs one way, from the logic to the buttons. A choice that the logic turned down or changed is
// therefore corrected on screen here.
void TableRowForm::refresh() {
    m_horizontal->show(m_logic.shownHorizontal());
    m_vertical->show(m_logic.shownVertical());
}

}  // namespace pageloom
