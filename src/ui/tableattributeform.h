// The Qt form of frmTableAttribute.
#pragma once

#include "dialogs/tableattributedialog.h"
#include "ui/formbase.h"

// Declares the form for a TableAttributeDialog held by reference. Spacing and padding are combo
// boxes, so they offer set amounts, while border and width are plain line edits.
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace pageloom {

class TableAttributeForm : public FormBase {
    Q_OBJECT
  public:
    TableAttributeForm(TableAttributeDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    TableAttributeDialog& m_logic;
    QCheckBox* m_border;
    QLineEdit* m_borderBox;
    QComboBox* m_spacing;
    QComboBox* m_padding;
    QLineEdit* m_width;
};

}  // namespace pageloom
