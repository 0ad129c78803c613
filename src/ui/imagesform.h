// The Qt form of frmImages.
#pragma once

#include <array>

#include "dialogs/imagesdialog.h"
#include "ui/formbase.h"

// Keeps the widgets that the constructor makes, so that refresh() can fill them from the logic.
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace pageloom {

class ImagesForm : public FormBase {
    Q_OBJECT
  public:
    ImagesForm(ImagesDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    // A reference, so the dialog object must outlive the form.
    ImagesDialog& m_logic;
    QComboBox* m_source;
    QComboBox* m_align;
    QCheckBox* m_ismap;
    std::array<QLineEdit*, ImagesDialog::kFields> m_fields;  // by field
};

}  // namespace pageloom
