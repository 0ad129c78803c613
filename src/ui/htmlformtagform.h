// The Qt form of frmFormAttribute, the FORM tag.
#pragma once

#include "dialogs/htmlformtagdialog.h"
#include "ui/formbase.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pageloom {

class HtmlFormTagForm : public FormBase {
    Q_OBJECT
  public:
    HtmlFormTagForm(HtmlFormTagDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    HtmlFormTagDialog& m_logic;
    QLineEdit* m_action;
    QRadioButton* m_get;
    QRadioButton* m_post;
    QComboBox* m_enctype;
};

}  // namespace pageloom
