// The Qt form of frmForms, the hub of the HTML-form builder.
#pragma once

#include "dialogs/htmlformhubdialog.h"
#include "ui/formbase.h"

namespace pageloom {

class HtmlFormHubForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormHubForm(HtmlFormHubDialog& logic, QWidget* parent);

  private:
    HtmlFormHubDialog& m_logic;
};

}  // namespace pageloom
