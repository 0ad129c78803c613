// The Qt form of frmTableRow.
#pragma once

#include <memory>

#include "dialogs/tablerowdialog.h"
#include "ui/formbase.h"
#include "ui/optionbuttons.h"

namespace pageloom {

// Shows a TableRowDialog's horizontal and vertical choices as option buttons and reports clicks
// back to it.
class TableRowForm : public FormBase {
    Q_OBJECT
  public:
    TableRowForm(TableRowDialog& logic, QWidget* parent);
    ~TableRowForm() override;

  protected:
    void refresh() override;

  private:
    // Held by reference, so the logic must outlive the form.
    TableRowDialog& m_logic;
    std::unique_ptr<OptionButtons> m_horizontal;
    std::unique_ptr<OptionButtons> m_vertical;
};

}  // namespace pageloom
