// The Qt form of frmForms, the hub of the HTML-form builder.
#pragma once

#include "dialogs/htmlformdialog.h"
#include "ui/formbase.h"

namespace pageloom {

class HtmlFormForm : public FormBase {
    Q_OBJECT
public:
    HtmlFormForm(HtmlFormDialog& logic, QWidget* parent);

private:
    HtmlFormDialog& m_logic;
};

}  // namespace pageloom
