// The Qt form of frmNewFormDialog.
#pragma once

#include "dialogs/newdocumentdialog.h"
#include "ui/formbase.h"

// Declares a form that shows and edits a comment and a title held by a NewDocumentDialog, which
// must outlive its use here.
class QLineEdit;

namespace pageloom {

class NewDocumentForm : public FormBase {
    Q_OBJECT
  public:
    NewDocumentForm(NewDocumentDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    NewDocumentDialog& m_logic;
    QLineEdit* m_comment;
    QLineEdit* m_title;
};

}  // namespace pageloom
