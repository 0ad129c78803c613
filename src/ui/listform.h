// The Qt form of frmList.
#pragma once

#include "dialogs/listdialog.h"
#include "ui/formbase.h"

// Declares a form that works on a ListDialog held by reference, so that object must live as long
// as the form uses it; the widget pointers have no value until they are set.
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace pageloom {

class ListForm : public FormBase {
    Q_OBJECT
  public:
    ListForm(ListDialog& logic, QWidget* parent);

  protected:
    void refresh() override;

  private:
    ListDialog& m_logic;
    QComboBox* m_listType;
    QLabel* m_attributes;
    QComboBox* m_style;
    QLabel* m_number;
    QComboBox* m_item;
    QComboBox* m_linkType;
    QComboBox* m_url;
    QGroupBox* m_glossaryFrame;
    QPlainTextEdit* m_glossary;
};

}  // namespace pageloom
