// The Qt form of frmCheckMarkup.
#pragma once

#include "dialogs/checkmarkupdialog.h"
#include "ui/formbase.h"

class QLabel;
class QTreeWidget;

namespace pageloom {

class CheckMarkupForm : public FormBase {
    Q_OBJECT
  public:
    CheckMarkupForm(CheckMarkupDialog& logic, QWidget* parent);

  protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs the choice, then hands the keys to the document, where the caret now is.
    void choose(int index);

    CheckMarkupDialog& m_logic;
    QTreeWidget* m_list;
    QLabel* m_summary;
};

}  // namespace pageloom
