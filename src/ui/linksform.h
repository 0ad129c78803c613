// The Qt form of frmLinks.
#pragma once

#include "dialogs/linksdialog.h"
#include "ui/formbase.h"

// Holds the boxes made by the constructor, which refresh() loads from the logic.
class QComboBox;
class QLineEdit;

namespace pageloom {

class LinksForm : public FormBase {
    Q_OBJECT
  public:
    LinksForm(LinksDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    // Used but not owned; it must live longer than the form.
    LinksDialog& m_logic;
    QLineEdit* m_caption;
    QComboBox* m_linkType;
    QComboBox* m_url;
    QLineEdit* m_port;
    QLineEdit* m_title;
    QLineEdit* m_method;
};

}  // namespace pageloom
