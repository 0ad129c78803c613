// The Qt form of frmTableCaption.
#pragma once

#include "dialogs/tablecaptiondialog.h"
#include "ui/formbase.h"

// Declares the form for a TableCaptionDialog, which must stay alive while the form uses it; the
// constructor creates the widgets that refresh() writes to.
class QLineEdit;
class QRadioButton;

namespace pageloom {

class TableCaptionForm : public FormBase {
    Q_OBJECT
  public:
    TableCaptionForm(TableCaptionDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    TableCaptionDialog& m_logic;
    QLineEdit* m_caption;
    QRadioButton* m_top;
    QRadioButton* m_bottom;
};

}  // namespace pageloom
