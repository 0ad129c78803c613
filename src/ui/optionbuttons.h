// Builders for the option-button groups and editable combo boxes of the element dialogs.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <span>

#include "dialogs/optionchoice.h"

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QRadioButton;
class QWidget;

namespace pageloom {

// One group of option buttons made from a table of choices; a click reports its index.
class OptionButtons {
  public:
    OptionButtons(std::span<const OptionChoice> choices, QBoxLayout* into, QWidget* owner,
                  std::function<void(int)> clicked);
    // Shows the choice at index as the chosen one.
    void show(int index);

  private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};

// An editable combo box with the given items that never adds what is typed.
QComboBox* namedEditableCombo(const char* objectName, const QStringList& items);
// Writes the combo's text only when it differs, so the caret does not jump while typing.
void setIfDifferent(QComboBox* box, const QString& text);

}  // namespace pageloom
