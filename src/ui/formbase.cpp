// Base of the Qt forms: binds a dialog's logic object to its widgets.
#include "ui/formbase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace pageloom {

namespace {

// Takes Return and Enter at the box it watches.
class EnterFilter : public QObject {
  public:
    EnterFilter(QObject* parent, std::function<void()> onEnter)
        : QObject(parent), m_onEnter(std::move(onEnter)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_onEnter();
        return true;
    }

  private:
    std::function<void()> m_onEnter;
};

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
    updateOptionTabStops();
}

void FormBase::updateOptionTabStops() {
    // Tab enters a group of option buttons at its chosen option (the first while none is
    // chosen), so Space there cannot change the choice; the arrow keys move within a group.
    QHash<QObject*, QList<QRadioButton*>> groups;
    QList<QObject*> order;
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        QObject* group = button->group() ? static_cast<QObject*>(button->group())
                                         : static_cast<QObject*>(button->parentWidget());
        if (!groups.contains(group)) order << group;
        groups[group] << button;
    }
    for (QObject* group : order) {
        const QList<QRadioButton*>& buttons = groups[group];
        QRadioButton* stop = buttons.front();
        for (QRadioButton* button : buttons)
            if (button->isChecked()) stop = button;
        for (QRadioButton* button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void FormBase::handle(const std::function<void()>& event) {
    // Once the dialog has ended its form only closes: the focus leaving an editable combo
    // box as it closes would otherwise reach the logic as a pick of the matching item.
    if (m_refreshing || m_logic.isDone()) return;
    event();
    runRefresh();
    emit handled();
    if (m_logic.isDone()) done(m_logic.accepted() ? Accepted : Rejected);
}

void FormBase::onClicked(QAbstractButton* button, std::function<void()> event) {
    connect(button, &QAbstractButton::clicked, this, [this, event] { handle(event); });
}

void FormBase::onEdited(QLineEdit* box, std::function<void(const QString&)> event) {
    connect(box, &QLineEdit::textEdited, this,
            [this, event](const QString& text) { handle([&] { event(text); }); });
}

void FormBase::onEdited(QComboBox* box, std::function<void(const QString&)> event) {
    onEdited(box->lineEdit(), std::move(event));
}

void FormBase::onPicked(QComboBox* box, std::function<void(int)> event) {
    connect(box, &QComboBox::activated, this,
            [this, event](int index) { handle([&] { event(index); }); });
}

void FormBase::onEnter(QWidget* box, std::function<void()> event) {
    // One filter on the combo box and its line edit: the key is taken at whichever sees it
    // first, so it runs once.
    auto* filter = new EnterFilter(box, [this, event = std::move(event)] { handle(event); });
    box->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

void FormBase::showEvent(QShowEvent* event) {
    // Captions, file names and typed values are shown as they are: a label would read a
    // text such as "<P>" as markup.
    for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, &QAbstractButton::toggled, this, &FormBase::updateOptionTabStops,
                Qt::UniqueConnection);
    runRefresh();
    // Every form has a fixed border. Qt honours the fixed-size hint on Windows only;
    // a size held by the layout (the window's minimum equal to its maximum) keeps it
    // fixed under any window manager, and follows controls that appear or vanish.
    // A form that fixed its own size keeps it.
    if (minimumSize() != maximumSize()) {
        if (QLayout* l = layout()) {
            l->setSizeConstraint(QLayout::SetFixedSize);
            l->activate();
        } else {
            setFixedSize(size());
        }
    }
    QDialog::showEvent(event);
}

void FormBase::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // A dialog asks for no minimise box, but some window managers (openbox) give it one
    // anyway, and minimising a modal dialog takes the whole program off the screen with no
    // way back: the dialog and the window it belongs to come straight back.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
                owner && owner->isMinimized()) {
                owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                owner->show();
            }
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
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

}  // namespace pageloom
