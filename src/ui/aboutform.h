// The Qt form of frmAboutPageloom.
#pragma once

#include "dialogs/aboutdialog.h"
#include "ui/formbase.h"

namespace pageloom {

class AboutForm : public FormBase {
    Q_OBJECT
  public:
    AboutForm(AboutDialog& logic, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    AboutDialog& m_logic;
};

}  // namespace pageloom
