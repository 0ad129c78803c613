// The Qt form of frmFormTextArea, the TEXTAREA field.
#pragma once

#include "dialogs/formtextareadialog.h"
#include "ui/formbase.h"

class QLineEdit;

namespace pageloom {

class FormTextAreaForm : public FormBase {
    Q_OBJECT
public:
    FormTextAreaForm(FormTextAreaDialog& logic, QWidget* parent);

protected:
    void refresh() override;

private:
    FormTextAreaDialog& m_logic;
    QLineEdit* m_name;
    QLineEdit* m_rows;
    QLineEdit* m_columns;
};

}  // namespace pageloom
