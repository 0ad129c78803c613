// The Qt form of frmFormTextArea, the TEXTAREA field.
#pragma once

#include "dialogs/htmlformtextareadialog.h"
#include "ui/formbase.h"

class QLineEdit;

namespace pageloom {

class HtmlFormTextAreaForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormTextAreaForm(HtmlFormTextAreaDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    HtmlFormTextAreaDialog& m_logic;
    QLineEdit* m_name;
    QLineEdit* m_rows;
    QLineEdit* m_columns;
};

}  // namespace pageloom
