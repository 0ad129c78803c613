// Editable combo boxes of the element dialogs: a long history list is refilled only when it
// changed.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

namespace pageloom {

// An editable combo box that never adds, completes or sizes itself to its items.
QComboBox* namedCombo(const char* objectName, const QStringList& items = {});

// Refills the box's list when revision differs from the one it was filled with.
void refillIfChanged(QComboBox* box, const QStringList& items, int revision);
// Writes the edit text only when it differs, so the caret does not jump while typing.
void setEditTextIfDifferent(QComboBox* box, const QString& text);

}  // namespace pageloom
