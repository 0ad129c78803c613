// The Qt form of frmConfig.
#pragma once

#include <optional>

#include "dialogs/configdialog.h"
#include "ui/formbase.h"

class QLineEdit;
class QPlainTextEdit;

namespace pageloom {

class ConfigForm : public FormBase {
    Q_OBJECT
  public:
    ConfigForm(ConfigDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    ConfigDialog& m_logic;
    QPlainTextEdit* m_name;
    QLineEdit* m_company;
    QLineEdit* m_email;
    QLineEdit* m_browser;
    // The value each box stands for (name, company, e-mail, browser), which it may show cut.
    std::optional<QString> m_shown[4];
};

}  // namespace pageloom
