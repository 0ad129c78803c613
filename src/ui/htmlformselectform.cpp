// The Qt form of frmFormSelect, the SELECT list.
#include "ui/htmlformselectform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Lets the user set the name, size and multiple choice of a SELECT list, under a short
// description. Input flows one way through the lambdas into m_logic, and refresh() carries the
// logic's state the other way into the widgets. The logic is held by reference and must outlive
// the form.
HtmlFormSelectForm::HtmlFormSelectForm(HtmlFormSelectDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Select of Forms"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* description = new QGroupBox(QStringLiteral("Description :"));
    auto* lines = new QVBoxLayout(description);
    lines->setSpacing(0);
    // One label for each line, in the order description() gives them; the zero spacing above keeps
    // them together as one text.
    for (const QString& line : HtmlFormSelectDialog::description())
        lines->addWidget(new QLabel(line));
    layout->addWidget(description);

    auto* attributes = new QGroupBox(QStringLiteral("Attribute of select :"));
    auto* grid = new QGridLayout(attributes);
    m_name = namedLineEdit("txtName");
    m_size = namedLineEdit("txtSize");
    m_multiple = new QCheckBox(QStringLiteral("Multiple"));
    m_multiple->setObjectName(QStringLiteral("chkMultiple"));
    auto* nameLabel = new QLabel(QStringLiteral("Name ="));
    nameLabel->setBuddy(m_name);
    auto* sizeLabel = new QLabel(QStringLiteral("Size ="));
    sizeLabel->setBuddy(m_size);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(sizeLabel, 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(m_multiple, 2, 1);
    layout->addWidget(attributes);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));

    onEdited(m_name, [this](const QString& t) { m_logic.nameChanged(t); });
    // The form does not turn the size into a number; the logic gets the text as typed.
    onEdited(m_size, [this](const QString& t) { m_logic.sizeChanged(t); });
    onEnter(m_name, [this] { m_logic.enterPressed(); });
    onEnter(m_size, [this] { m_logic.enterPressed(); });
    // Qt emits clicked for the user's action but not for setChecked, so refresh() can set the mark
    // without calling multipleClicked again. The argument is the state after the click.
    connect(m_multiple, &QCheckBox::clicked, this,
            [this](bool checked) { handle([&] { m_logic.multipleClicked(checked); }); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Needs the widgets the constructor makes, so it cannot run before they exist.
void HtmlFormSelectForm::refresh() {
    setIfDifferent(m_name, m_logic.name());
    setIfDifferent(m_size, m_logic.size());
    m_multiple->setChecked(m_logic.multiple());
}

}  // namespace pageloom
