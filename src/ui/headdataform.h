// The Qt form of frmHeadData.
#pragma once

#include <memory>

#include "dialogs/headdatadialog.h"
#include "ui/formbase.h"
#include "ui/optionbuttons.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace pageloom {

class HeadDataForm : public FormBase {
    Q_OBJECT
  public:
    HeadDataForm(HeadDataDialog& logic, QWidget* parent);
    ~HeadDataForm() override;

  protected:
    // Runs inside runRefresh(), while refreshing() is true, so widget signals that pass through
    // handle() are ignored.
    void refresh() override;

  private:
    HeadDataDialog& m_logic;
    // Owned through unique_ptr, unlike the plain widget pointers below, whose widgets belong to
    // their Qt parent.
    std::unique_ptr<OptionButtons> m_horizontal;
    std::unique_ptr<OptionButtons> m_vertical;
    QComboBox* m_rowSpan;
    QComboBox* m_colSpan;
    QLineEdit* m_width;
    QCheckBox* m_noWrap;
};

}  // namespace pageloom
