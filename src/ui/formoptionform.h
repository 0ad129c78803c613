// The Qt form of frmFormOption, the OPTION items.
#pragma once

#include "dialogs/formoptiondialog.h"
#include "ui/formbase.h"

class QLineEdit;

namespace pageloom {

class FormOptionForm : public FormBase {
    Q_OBJECT
public:
    FormOptionForm(FormOptionDialog& logic, QWidget* parent);

protected:
    void refresh() override;

private:
    FormOptionDialog& m_logic;
    QLineEdit* m_item;
    QLineEdit* m_value;
};

}  // namespace pageloom
