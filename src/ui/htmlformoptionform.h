// The Qt form of frmFormOption, the OPTION items.
#pragma once

#include "dialogs/htmlformoptiondialog.h"
#include "ui/formbase.h"

class QLineEdit;

namespace pageloom {

class HtmlFormOptionForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormOptionForm(HtmlFormOptionDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    HtmlFormOptionDialog& m_logic;
    QLineEdit* m_item;
    QLineEdit* m_value;
};

}  // namespace pageloom
