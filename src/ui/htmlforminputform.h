// The Qt form of frmFormInput, the INPUT fields.
#pragma once

#include <QList>

#include "dialogs/htmlforminputdialog.h"
#include "ui/formbase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pageloom {

class HtmlFormInputForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormInputForm(HtmlFormInputDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    // One property box with its label, and the value it shows.
    struct Property {
        InputBox box;
        QWidget* widget;
        QLabel* label;
        const QString& (HtmlFormInputDialog::*value)() const;
    };

    HtmlFormInputDialog& m_logic;
    QLineEdit* m_caption;
    QRadioButton* m_left;
    QRadioButton* m_right;
    QList<QRadioButton*> m_types;  // by type
    QComboBox* m_align;
    QList<Property> m_properties;
};

}  // namespace pageloom
