// The Qt form of frmFormSelect, the SELECT list.
#pragma once

#include "dialogs/htmlformselectdialog.h"
#include "ui/formbase.h"

class QCheckBox;
class QLineEdit;

namespace pageloom {

class HtmlFormSelectForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormSelectForm(HtmlFormSelectDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    HtmlFormSelectDialog& m_logic;
    QLineEdit* m_name;
    QLineEdit* m_size;
    QCheckBox* m_multiple;
};

}  // namespace pageloom
