// The Qt form of frmTags.
#pragma once

#include "dialogs/tagsdialog.h"
#include "ui/formbase.h"

// Declares the form that lets the user browse tags by category and turns mouse and key events on
// its list into picks for a TagsDialog.
class QLabel;
class QListWidget;

namespace pageloom {

class TagsForm : public FormBase {
    Q_OBJECT
  public:
    TagsForm(TagsDialog& logic, QWidget* parent);

  protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void listClicked();

    TagsDialog& m_logic;
    // Owned by the form through its layout.
    QLabel* m_header;
    QListWidget* m_list;
};

}  // namespace pageloom
