// Builders for the option-button groups and editable combo boxes of the element dialogs.
#include "ui/optionbuttons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace pageloom {

// Builds groups of radio buttons from a table of choices and sets up editable combo boxes. A
// choice's position in the table becomes its button id, so the index a click reports and the index
// show() takes mean the same choice.
OptionButtons::OptionButtons(std::span<const OptionChoice> choices, QBoxLayout* into,
                             QWidget* owner, std::function<void(int)> clicked)
    : m_group(new QButtonGroup(owner)) {
    m_group->setExclusive(true);
    for (size_t i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(choices[i].caption));
        button->setObjectName(QString::fromLatin1(choices[i].name));
        m_group->addButton(button, int(i));
        into->addWidget(button);
        m_buttons << button;
    }
    // idClicked comes from clicks and not from setChecked(), so show() does not call back. The
    // lambda keeps its own copy of the callback, and the connection ends when owner is destroyed.
    QObject::connect(m_group, &QButtonGroup::idClicked, owner, [clicked](int id) { clicked(id); });
}

// An index outside the table changes nothing: with three buttons, both -1 and 3 leave the present
// choice standing.
void OptionButtons::show(int index) {
    if (index >= 0 && index < m_buttons.size() && !m_buttons[index]->isChecked())
        m_buttons[index]->setChecked(true);
}

QComboBox* namedEditableCombo(const char* objectName, const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable combo a completer that fills in text while the user types; without it
    // the text stays as typed.
    box->setCompleter(nullptr);
    box->addItems(items);
    // Adding items to an empty combo selects the first one and shows its text, so the field is
    // cleared afterwards.
    box->setEditText(QString());
    return box;
}

void setIfDifferent(QComboBox* box, const QString& text) {
    if (box->currentText() != text) box->setEditText(text);
}

}  // namespace pageloom
