// The Qt form of frmPageSetup.
#pragma once

#include <array>

#include "dialogs/pagesetupdialog.h"
#include "ui/formbase.h"

// Declares the form for a PageSetupDialog: the constructor makes the controls and refresh() fills
// them. The array of boxes takes its size from kMargins, so a margin number is also its index.
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pageloom {

class PageSetupForm : public FormBase {
    Q_OBJECT
  public:
    PageSetupForm(PageSetupDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    PageSetupDialog& m_logic;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    std::array<QLineEdit*, PageSetupDialog::kMargins> m_boxes;  // by margin
    // The paper is a child of this frame and the document a child of the paper.
    QGroupBox* m_preview;
    QFrame* m_paper;
    QLabel* m_document;
};

}  // namespace pageloom
