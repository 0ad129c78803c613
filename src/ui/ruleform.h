// The Qt form of frmHR.
#pragma once

#include <memory>

#include "dialogs/ruledialog.h"
#include "ui/formbase.h"
#include "ui/optionbuttons.h"

// Declares the form for a RuleDialog, which it refers to but does not own. The line edits and unit
// buttons are plain pointers to widgets that Qt's parent tree deletes.
class QLineEdit;
class QRadioButton;

namespace pageloom {

class RuleForm : public FormBase {
    Q_OBJECT
  public:
    RuleForm(RuleDialog& logic, QWidget* parent);
    ~RuleForm() override;

  protected:
    void refresh() override;

  private:
    RuleDialog& m_logic;
    QLineEdit* m_size;
    QLineEdit* m_width;
    QRadioButton* m_sizePercent;
    QRadioButton* m_sizePixel;
    QRadioButton* m_widthPercent;
    QRadioButton* m_widthPixel;
    // Owned by the form, unlike the radio buttons it points to.
    std::unique_ptr<OptionButtons> m_alignment;
};

}  // namespace pageloom
