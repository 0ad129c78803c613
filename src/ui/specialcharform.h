// The Qt form of frmSpecialChar.
#pragma once

#include <QHash>

#include "dialogs/specialchardialog.h"
#include "ui/formbase.h"

// Declares the form for a SpecialCharDialog. It overrides eventFilter() besides refresh() because
// one kind of place is not a button and has no click signal.
class QPushButton;

namespace pageloom {

class SpecialCharForm : public FormBase {
    Q_OBJECT
  public:
    SpecialCharForm(SpecialCharDialog& logic, QWidget* parent);

  protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SpecialCharDialog& m_logic;
    // Keyed by the object name, which the logic also uses.
    QHash<QString, QPushButton*> m_buttons;
};

}  // namespace pageloom
