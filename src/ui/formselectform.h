// The Qt form of frmFormSelect, the SELECT list.
#pragma once

#include "dialogs/formselectdialog.h"
#include "ui/formbase.h"

class QCheckBox;
class QLineEdit;

namespace pageloom {

class FormSelectForm : public FormBase {
    Q_OBJECT
public:
    FormSelectForm(FormSelectDialog& logic, QWidget* parent);

protected:
    void refresh() override;

private:
    FormSelectDialog& m_logic;
    QLineEdit* m_name;
    QLineEdit* m_size;
    QCheckBox* m_multiple;
};

}  // namespace pageloom
