// Editable combo boxes of the element dialogs: typing, picking and Enter reach the logic as
// separate events, and a long history list is refilled only when it changed.
#include "ui/historycombo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pageloom {

namespace {

const char* const kRevision = "pageloomRevision";

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> event)
        : QObject(parent), m_event(std::move(event)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_event();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_event;
};

}  // namespace

QComboBox* namedCombo(const char* objectName, const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setDuplicatesEnabled(true);
    // Measuring ten thousand history lines would cost more than the whole opening.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    box->setMaxVisibleItems(12);
    box->addItems(items);
    return box;
}

void catchEnter(QWidget* widget, std::function<void()> event) {
    // A combo box takes the keys itself and hands them on to its line edit.
    auto* filter = new EnterFilter(widget, std::move(event));
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

void refillIfChanged(QComboBox* box, const QStringList& items, int revision) {
    const QVariant filled = box->property(kRevision);
    if (filled.isValid() && filled.toInt() == revision) return;
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setProperty(kRevision, revision);
    setEditTextIfDifferent(box, text);
}

void setEditTextIfDifferent(QComboBox* box, const QString& text) {
    if (box->currentText() != text) box->setEditText(text);
}

}  // namespace pageloom
