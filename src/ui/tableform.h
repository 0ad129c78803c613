// The Qt form of frmTable, the hub of the table builder.
#pragma once

#include "dialogs/tabledialog.h"
#include "ui/formbase.h"

namespace pageloom {

class TableForm : public FormBase {
    Q_OBJECT
  public:
    TableForm(TableDialog& logic, QWidget* parent);

  private:
    TableDialog& m_logic;
};

}  // namespace pageloom
