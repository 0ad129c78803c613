// Editable combo boxes of the element dialogs: a long history list is refilled only when it
// changed.
#include "ui/historycombo.h"

#include <QLineEdit>

namespace pageloom {

namespace {

const char* const kRevision = "pageloomRevision";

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
