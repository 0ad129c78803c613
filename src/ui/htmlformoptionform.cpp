// The Qt form of frmFormOption, the OPTION items.
#include "ui/htmlformoptionform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Shows an item box and a value box for one OPTION and leaves the rules to the logic object. The
// constructor builds the widgets and hands edits, Enter and button clicks to m_logic; refresh()
// brings the logic's texts back into the two boxes. The form holds the logic by reference, so the
// logic must outlive it.
HtmlFormOptionForm::HtmlFormOptionForm(HtmlFormOptionDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Option For Select"));
    auto* layout = new QVBoxLayout(this);
    // The window takes the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* option = new QGroupBox(QStringLiteral("Option of Selection"));
    auto* grid = new QGridLayout(option);
    m_item = namedLineEdit("txtOption");
    m_item->setMinimumWidth(240);
    m_value = namedLineEdit("txtValue");
    auto* itemLabel = new QLabel(QStringLiteral("Select Item:"));
    itemLabel->setBuddy(m_item);
    auto* valueLabel = new QLabel(QStringLiteral("Value :"));
    valueLabel->setBuddy(m_value);
    grid->addWidget(itemLabel, 0, 0);
    grid->addWidget(m_item, 0, 1);
    grid->addWidget(valueLabel, 1, 0);
    grid->addWidget(m_value, 1, 1);
    layout->addWidget(option);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* next = namedButton("cmdNext", QStringLiteral("Next"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, next, cancel}));

    onEdited(m_item, [this](const QString& t) { m_logic.itemChanged(t); });
    onEdited(m_value, [this](const QString& t) { m_logic.valueChanged(t); });
    onEnter(m_item, [this] { m_logic.enterPressed(); });
    onEnter(m_value, [this] { m_logic.enterPressed(); });
    onClicked(ok, [this] { m_logic.ok(); });
    // Next is connected directly because it has a second step: the focus moves only after handle
    // has been given the logic's next().
    connect(next, &QPushButton::clicked, this, [this] {
        handle([&] { m_logic.next(); });
        m_item->setFocus();  // ready for the next item
    });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Takes both texts from the logic, so what next() leaves there is what the boxes are given.
void HtmlFormOptionForm::refresh() {
    setIfDifferent(m_item, m_logic.item());
    setIfDifferent(m_value, m_logic.value());
}

}  // namespace pageloom
