// The Qt form of frmFind.
#pragma once

#include "dialogs/finddialog.h"
#include "ui/formbase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pageloom {

class FindForm : public FormBase {
    Q_OBJECT
  public:
    FindForm(FindDialog& logic, QWidget* parent);

  protected:
    void refresh() override;
    // The base's version runs the first refresh() and settles the window's size, so both depend on
    // this override passing the event on to FormBase.
    void showEvent(QShowEvent* event) override;

  private:
    // A typed reference, since the base's own m_logic is private and only a Dialog&.
    FindDialog& m_logic;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QLabel* m_replaceLabel;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_wrap;
    QPushButton* m_findNext;
    QPushButton* m_findPrevious;
    QPushButton* m_replaceOne;
    QPushButton* m_replaceAll;
};

}  // namespace pageloom
