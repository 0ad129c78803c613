// The Qt form of frmBody.
#pragma once

#include <array>

#include "dialogs/bodydialog.h"
#include "ui/formbase.h"

// Declares the form over a BodyDialog, which holds the image and colour values; the form keeps
// only the widgets that show them.
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace pageloom {

class BodyForm : public FormBase {
    Q_OBJECT
  public:
    BodyForm(BodyDialog& logic, QWidget* parent);

  protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Only referenced, so it must outlive the form.
    BodyDialog& m_logic;
    QComboBox* m_image;
    QFrame* m_preview;
    std::array<QLabel*, BodyDialog::kTargets> m_labels;    // by target
    std::array<QLineEdit*, BodyDialog::kTargets> m_boxes;  // by target
};

}  // namespace pageloom
