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
    // Enter in a text box, an editable combo box or a multi-line box runs the event once
    // and goes no further: no new line, no pick of a matching item, no second run when a
    // combo box hands the key on to its line edit.
    void onEnter(QWidget* box, std::function<void()> event);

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

}  // namespace pageloom
