// The Qt form of frmFormAttribute, the FORM tag.
#pragma once

#include "dialogs/formtagdialog.h"
#include "ui/formbase.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pageloom {

class FormTagForm : public FormBase {
    Q_OBJECT
public:
    FormTagForm(FormTagDialog& logic, QWidget* parent);

protected:
    void refresh() override;

private:
    FormTagDialog& m_logic;
    QLineEdit* m_action;
    QRadioButton* m_get;
    QRadioButton* m_post;
    QComboBox* m_enctype;
};

}  // namespace pageloom
