// The Qt form of frmNewFormDialog.
#pragma once

#include "dialogs/newformdialog.h"
#include "ui/formbase.h"

// Declares a form over a NewFormDialog, kept by reference and not owned, with line edits for a
// comment and a title.
class QLineEdit;

namespace pageloom {

class NewFormForm : public FormBase {
    Q_OBJECT
public:
    NewFormForm(NewFormDialog& logic, QWidget* parent);

protected:
    void refresh() override;

private:
    NewFormDialog& m_logic;
    QLineEdit* m_comment;
    QLineEdit* m_title;
};

}  // namespace pageloom
