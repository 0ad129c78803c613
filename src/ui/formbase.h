// Base of the Qt forms: binds a dialog's logic object to its widgets.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "host/dialog.h"

class QComboBox;
class QAbstractButton;
class QLineEdit;

namespace pageloom {

class FormBase : public QDialog {
    Q_OBJECT
  public:
    FormBase(Dialog& logic, QWidget* parent);

    Dialog& logic() { return m_logic; }
    // Puts the logic object's state into the widgets again (a kept dialog shown anew).
    void runRefresh();

  signals:
    // After each event the logic handled, so the opener can show what it changed.
    void handled();

  protected:
    // Puts what the logic object holds into the widgets.
    virtual void refresh() {}
    // Runs one event of the logic object, then refreshes and closes when it is done.
    void handle(const std::function<void()>& event);
    // A click of the button or an edit of the box runs the event like handle() does.
    void onClicked(QAbstractButton* button, std::function<void()> event);
    void onEdited(QLineEdit* box, std::function<void(const QString&)> event);
    // The text typed into an editable combo box, and an item picked from its list.
    void onEdited(QComboBox* box, std::function<void(const QString&)> event);
    void onPicked(QComboBox* box, std::function<void(int)> event);
    // Enter in a text box reaches the logic as key code 13.
    void onEnter(QLineEdit* box, const std::function<void()>& event);
    // Enter in an editable combo box, once per key: the combo hands an unused Return back
    // to its line edit, so the line edit's returnPressed would come twice.
    void onEnter(QComboBox* box, const std::function<void()>& event);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

  private:
    void updateOptionTabStops();

    Dialog& m_logic;
    bool m_refreshing = false;

  protected:
    // True while refresh() writes the widgets, so their change signals are not events.
    bool refreshing() const { return m_refreshing; }
};

// Builds the form of a dialog by its formName(); nullptr for an unknown one.
using FormFactory = std::function<std::unique_ptr<FormBase>(Dialog&, QWidget* parent)>;
void registerForm(const QString& formName, FormFactory factory);
std::unique_ptr<FormBase> createForm(Dialog& logic, QWidget* parent);
// Registers every form of the program.
void registerAllForms();

}  // namespace pageloom
