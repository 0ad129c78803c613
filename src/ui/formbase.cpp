// Base of the Qt forms: binds a dialog's logic object to its widgets.
#include "ui/formbase.h"

#include <QCloseEvent>
#include <QHash>
#include <QLayout>
#include <QLineEdit>

namespace pageloom {

namespace {

QHash<QString, FormFactory>& registry() {
    static QHash<QString, FormFactory> forms;
    return forms;
}

}  // namespace

FormBase::FormBase(Dialog& logic, QWidget* parent) : QDialog(parent), m_logic(logic) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setObjectName(logic.formName());
}

void FormBase::runRefresh() {
    m_refreshing = true;
    refresh();
    m_refreshing = false;
}

void FormBase::handle(const std::function<void()>& event) {
    if (m_refreshing) return;
    event();
    runRefresh();
    if (m_logic.isDone()) done(m_logic.accepted() ? Accepted : Rejected);
}

void FormBase::onEnter(QLineEdit* box, const std::function<void()>& event) {
    connect(box, &QLineEdit::returnPressed, this, [this, event] { handle(event); });
}

void FormBase::showEvent(QShowEvent* event) {
    runRefresh();
    QDialog::showEvent(event);
}

void FormBase::setVisible(bool visible) {
    // Every form has a fixed border. Qt honours the fixed-size hint on Windows only;
    // a size held by the layout (the window's minimum equal to its maximum) keeps it
    // fixed under any window manager, and follows controls that appear or vanish.
    if (visible) {
        if (QLayout* l = layout()) {
            l->setSizeConstraint(QLayout::SetFixedSize);
            l->activate();
        } else {
            setFixedSize(size());
        }
    }
    QDialog::setVisible(visible);
}

void FormBase::closeEvent(QCloseEvent* event) {
    if (!m_logic.isDone()) m_logic.closeBox();
    if (!m_logic.isDone()) return event->ignore();
    QDialog::closeEvent(event);
}

void FormBase::reject() {
    // Escape and the close box: the dialog decides.
    if (!m_logic.isDone()) m_logic.closeBox();
    if (m_logic.isDone()) QDialog::done(m_logic.accepted() ? Accepted : Rejected);
}

void registerForm(const QString& formName, FormFactory factory) {
    registry().insert(formName, std::move(factory));
}

std::unique_ptr<FormBase> createForm(Dialog& logic, QWidget* parent) {
    auto it = registry().constFind(logic.formName());
    return it == registry().constEnd() ? nullptr : (*it)(logic, parent);
}

}  // namespace pageloom
